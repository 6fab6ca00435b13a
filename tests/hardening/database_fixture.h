// SPDX-License-Identifier: GPL-3.0-or-later
// Databases for the hardening tests: the files of a fixture description as bytes, ready to be
// damaged and written into a directory (fuzz/database_input.h), and the reference table for them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "fuzz/database_input.h"
#include "fuzz/reference_pedigree.h"
#include "tools/fixture/pafdb_writer.h"

namespace hardening {

// The three files of the description (upper-case names, all present) with the given root.
fuzz::DatabaseInput InputFromDescription(std::string_view description, uint16_t root = 1);
fuzz::DatabaseInput InputFromDescription(const fixture::Description& description, uint16_t root = 1);

// Writes the input's files into dir, points CurrentDirectory at it and fills a zeroed table for
// the input's root up to lastSlot, as a new root does.
void FillFromInput(const fuzz::DatabaseInput& input, const std::filesystem::path& dir, int16_t lastSlot = 63);

}  // namespace hardening
