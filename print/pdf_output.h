// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page as a PDF document, written to an output of the tools' kind.
#pragma once

#include <functional>
#include <string>

#include "tools/common/output_file.h"

// Writes the page of the table as it stands, with a drawing back end installed. readError, when
// given, is asked once the page is made and before it is written: its line stops the writing.
// Empty on success, else one line saying why.
std::string WritePageToOutput(const OutputFile& output, const std::function<std::string()>& readError = {});
