// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page as a PDF document, written to the tool's output.
#pragma once

#include <string>

#include "tools/common/output_file.h"

// Writes the page of the table as it stands. Empty on success, else one line saying why.
std::string WritePagePdf(const OutputFile& output);
