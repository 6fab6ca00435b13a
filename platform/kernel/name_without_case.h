// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the working directory a bare name stands for without regard to case, as OpenFile
// finds a file its exact name does not reach.
#pragma once

#include <optional>
#include <string>

namespace platform {

// Among the entries equal to name without regard to case, the first in byte order, so the choice
// does not depend on the order the directory lists them in; nullopt when there is none.
std::optional<std::string> FindNameWithoutCase(const char* name);

}  // namespace platform
