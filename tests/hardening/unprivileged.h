// SPDX-License-Identifier: GPL-3.0-or-later
// Running a piece of a test as an ordinary user, where permissions bind: as root, a file of mode
// 000 is readable all the same. The piece runs in a child process (as user and group nobody when
// the test runs as root) and hands back a text describing what it saw.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hardening {

// The piece's text; nullopt when the privileges could not be dropped (the test should skip).
// A piece that crashes or throws gives "child failed: ...".
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& piece);

}  // namespace hardening
