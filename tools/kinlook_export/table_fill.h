// SPDX-License-Identifier: GPL-3.0-or-later
// Fills the pedigree table the way the viewer does, from the held database (database_hold.h): the
// slots of the chosen generations, then UPDATETAFEL for the root.
#pragma once

#include <cstdint>
#include <string>

// Empty on success, else one line naming the database file a read failed in.
std::string FillTableFor(uint16_t root, int16_t generations);
