// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page written to a PDF file instead of the default printer.
#pragma once

#include <cstdint>

// Writes the page of the current pedigree table to `path`: 0 on success, 1 when the file could not be
// opened or the document failed.
int16_t PrintPageToPdf(const char* path);
