// SPDX-License-Identifier: GPL-3.0-or-later
// One field of a database record, read by its own positioning. A field that cannot be read is 0.
#pragma once

#include <cstdint>

#include "data/paf_date.h"
#include "data/record_stream.h"

uint16_t ReadReference(RECORD_STREAM* stream, uint32_t position);  // little-endian
PAFDATE ReadPafDate(RECORD_STREAM* stream, uint32_t position);
