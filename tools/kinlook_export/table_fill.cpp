// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/table_fill.h"

#include "data/pedigree_table.h"
#include "state/view_state.h"
#include "tools/kinlook_export/database_hold.h"

// Sets the table's size and root in globals before UPDATETAFEL fills it; 4 generations give (1 <<
// 4) - 1 = 15 slots.
std::string FillTableFor(uint16_t root, int16_t generations) {
    iGenerations = generations;
    iMaxShownTafel = static_cast<int16_t>((1 << generations) - 1);
    TafelOneRIN = root;
    UPDATETAFEL(TafelOneRIN);
    return DatabaseReadError();
}
