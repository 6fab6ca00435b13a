// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export --gedcom: the whole database of a directory as GEDCOM.
#pragma once

#include <string>

#include "tools/kinlook_export/export_options.h"

// Writes the held database (database_hold.h) to the options' output. Empty on success, else one line
// saying why. A count of references left out goes to standard error as one line.
std::string WriteGedcomOutput(const ExportOptions& options, const char* version);
