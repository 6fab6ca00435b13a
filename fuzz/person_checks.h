// SPDX-License-Identifier: GPL-3.0-or-later
// The person index, a search and the family of the root, read from a fuzz input's files, checked
// against what the bytes say.
#pragma once

#include <string>

#include "fuzz/database_input.h"

namespace fuzz {

// Empty when everything holds, else what did not.
std::string PersonIndexDifference(const DatabaseInput& input);

}  // namespace fuzz
