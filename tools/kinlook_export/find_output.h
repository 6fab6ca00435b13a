// SPDX-License-Identifier: GPL-3.0-or-later
// The persons whose names match a text, as the viewer's GoTo, Name... finds them.
#pragma once

#include <string>

#include "tools/kinlook_export/export_options.h"

// One line per match in the dialog's order: RIN, surname (in capitals), given names, birth year,
// death year, tab-separated. Empty on success (also with no match), else one line saying why.
std::string WriteFindOutput(const ExportOptions& options);
