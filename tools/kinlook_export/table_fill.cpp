// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/table_fill.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "data/pedigree_table.h"
#include "dialogs/dialog_procs.h"
#include "shell/view_state.h"

std::string UseDatabaseDirectory(const std::string& directory) {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) return "no such directory: \"" + directory + "\"";
    if (!DirectoryHoldsDatabase(directory.c_str()))
        return "no database in \"" + directory + "\": it needs INDIV2.DAT, MARR2.DAT and NAME2.DAT";
    // Made absolute because reading the database changes the working directory, after which a
    // relative path would lead elsewhere.
    const std::string absolute = std::filesystem::absolute(directory, error).lexically_normal().string();
    // A length equal to the array size is refused too, since the copy below includes the
    // terminating zero.
    if (error || absolute.size() >= sizeof CurrentDirectory) return "path too long: \"" + directory + "\"";
    std::memcpy(CurrentDirectory, absolute.c_str(), absolute.size() + 1);
    return {};
}

std::string FillTableFor(const std::string& directory, uint16_t root, int16_t generations) {
    if (std::string error = UseDatabaseDirectory(directory); !error.empty()) return error;

    iGenerations = generations;
    // Each generation doubles the slots of the one before: 4 generations give 16 - 1 = 15 slots,
    // numbered from 1.
    iMaxShownTafel = static_cast<int16_t>((1 << generations) - 1);
    TafelOneRIN = root;
    UPDATETAFEL(TafelOneRIN);
    return {};
}
