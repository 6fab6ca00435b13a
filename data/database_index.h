// SPDX-License-Identifier: GPL-3.0-or-later
// The person index and the links of the open database (CurrentDirectory), read whole when first
// needed and again only when one of the files they come from has changed. Each call is one pass:
// no file stays open after it.
#pragma once

#include <cstdint>

#include "data/database_links.h"
#include "data/person_family.h"
#include "data/person_index.h"

const PERSON_INDEX& CurrentPersonIndex();
PERSON_FAMILY CurrentPersonFamily(uint16_t rin);
// Drops what was read, for a database opened anew.
void ForgetDatabaseIndex();
