// SPDX-License-Identifier: GPL-3.0-or-later
// Which parts of a window's or control's text are file-system names. Texts are single bytes: the
// program's own and the database's are Windows-1252, and nothing in the program converts them; the
// names of files and directories are the system's (UTF-8). A back end shows a text's name spans in
// the system's encoding (its well-formed UTF-8 sequences as UTF-8, any byte outside one as
// Windows-1252) and the rest as Windows-1252.
//
// This is the one place that knows: the path of the working directory, wherever a text holds it
// (the window title names the open database's directory), and the names the directory listing read
// or made from what it read (list entries, a selected entry's path prefix), where a text is one.
// Only names with a byte above 0x7F are kept or looked for: ASCII reads the same either way.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

struct TextSpan {
    size_t begin = 0;
    size_t size = 0;
};

// Notes a name listed from `directory`, or made from such an entry. A listing of another directory
// first forgets the names noted before, so that what is kept is one directory's names.
void NoteSystemName(std::string_view directory, std::string_view name);

// The spans of `text` that are file-system names, in order and without overlap.
std::vector<TextSpan> SystemNameSpans(std::string_view text);

bool IsAscii(std::string_view text);

}  // namespace platform
