// SPDX-License-Identifier: GPL-3.0-or-later
// Where a tool's output goes, and writing it there without damaging anything.
//
// A regular file (new or old, or the target a symbolic link leads to) is replaced whole or not at all,
// keeping an old file's permission bits, owner and group where the process may set them. A character
// device, a FIFO and standard output ("-") are written straight through. A directory, a socket and a
// block device are refused, and so is any name of a database file (INDIV2.DAT, MARR2.DAT, NAME2.DAT in
// any letter case, in any directory).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>

struct OutputFile {
    std::string name;  // as given, for messages; "-" is standard output
    std::string path;  // the same made absolute, so that a later change of directory does not move it
};

// The output a command-line argument names. Empty name on failure, with `error` set to the line.
OutputFile NameOutputFile(const std::string& given, std::string& error);

// One line saying why the output can never be written (a database file's name, a directory, a
// socket, a block device, a link loop, an over-long name); empty when it may be.
std::string RefuseOutputFile(const OutputFile& output);

// Writes the bytes to the output. Empty on success, else one line naming the output and the reason.
std::string WriteOutputFile(const OutputFile& output, std::span<const uint8_t> bytes);

// Writes what `produce` prints to its stream, gathered whole first, to the output. `produce` returns
// empty, or its own error line, and then nothing is written.
std::string WriteOutputFile(const OutputFile& output, const std::function<std::string(std::FILE*)>& produce);

// Writes what `produce` prints to its stream to the output as it is printed, for outputs too large
// to gather: a regular file is still replaced whole or not at all, through a new file beside it.
// `produce` returns empty, or its own error line; then a regular file is left as it was.
std::string StreamOutputFile(const OutputFile& output, const std::function<std::string(std::FILE*)>& produce);

// Standard output, as "-" names it.
OutputFile StandardOutput();
