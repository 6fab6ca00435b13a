// SPDX-License-Identifier: GPL-3.0-or-later
// kinlook-export --site: the whole database as a static web site in a folder.
#pragma once

#include <string>

#include "tools/kinlook_export/export_options.h"

// Writes the site of the database in the options' directory into their output folder, replacing it
// whole. Empty on success, else one line saying why; an interrupting signal leaves nothing behind
// and then ends the process as the signal does.
std::string WriteSiteOutput(const ExportOptions& options);
