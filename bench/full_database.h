// SPDX-License-Identifier: GPL-3.0-or-later
// The 65,535-person database of the benchmarks, every person's parents recorded, written
// once per process into a temporary directory that is removed at exit.
#pragma once

#include <filesystem>

const std::filesystem::path& FullDatabaseDir();
