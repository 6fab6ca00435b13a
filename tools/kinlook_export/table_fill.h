// Fills the pedigree table the way the viewer does: the database directory as CurrentDirectory,
// the slots of the chosen generations, then UPDATETAFEL for the root.
#pragma once

#include <cstdint>
#include <string>

// Empty on success, else one line saying why (no such directory, a path too long).
std::string FillTableFor(const std::string& directory, uint16_t root, int16_t generations);
