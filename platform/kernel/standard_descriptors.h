// SPDX-License-Identifier: GPL-3.0-or-later
// Descriptors 0, 1 and 2 as a program may rely on them.
#pragma once

namespace platform {

// Opens /dev/null on each of standard input, output and error that the process was started without,
// so that no file it opens later (a database file) becomes one of them. Call first thing in main.
// False when /dev/null itself cannot be opened; the program should then end at once.
bool OpenMissingStandardDescriptors();

// Whether the process was started without this standard descriptor (0, 1 or 2), which now stands on
// /dev/null: a tool's output there would be lost without a word.
bool StandardDescriptorWasMissing(int fd);

}  // namespace platform
