// SPDX-License-Identifier: GPL-3.0-or-later
// Where a tool's output goes, and writing it there without damaging anything.
//
// The output's name is resolved once, by the kernel, when it is named: its links are followed under
// the kernel's own rules, and the folder of what they reach is held open. Everything after works on
// that folder and the name in it; nothing is looked up again along the way.
//
// A regular file (new or old, or the target a symbolic link leads to) is replaced whole or not at all,
// keeping an old file's permission bits (without set-user-ID and set-group-ID), owner and group where
// the process may set them; a file its permission bits forbid the writer to write is refused, as the
// shell's ">" refuses it. A character device, a FIFO and standard output ("-") are written straight
// through. A directory, a socket and a block device are refused; so is any file named as a database
// file (INDIV2.DAT, MARR2.DAT, NAME2.DAT in any letter case, in any directory) or reached through a
// link of such a name, and any file of the database being read (database_guard.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <string>

// An open descriptor, closed with the last owner.
class HeldDescriptor {
public:
    explicit HeldDescriptor(int fd) : fd_(fd) {}
    ~HeldDescriptor();
    HeldDescriptor(const HeldDescriptor&) = delete;
    HeldDescriptor& operator=(const HeldDescriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

struct OutputFile {
    std::string name;                        // as given, for messages; "-" is standard output
    std::shared_ptr<HeldDescriptor> folder;  // the folder the name leads to (none for standard output)
    std::string leaf;                        // the name in that folder
};

// The output a command-line argument names, resolved now (relative to the working directory). Empty
// name on failure, with `error` set to the line.
OutputFile NameOutputFile(const std::string& given, std::string& error);

// One line saying why the output can never be written (a database file, a directory, a socket, a
// block device, a link loop, an over-long name, a file its rights forbid writing); empty when it may be.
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
