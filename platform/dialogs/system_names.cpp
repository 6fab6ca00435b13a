// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/system_names.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "platform/dialogs/dir_list.h"

namespace platform {
namespace {

// Keeps the non-ASCII names of one directory and finds them in texts. NoteSystemName fills the
// single static record and SystemNameSpans reads it, so a name must be noted before a text holding
// it is looked up.
struct NotedNames {
    std::string directory;
    std::unordered_set<std::string> names;
};

NotedNames& Noted() {
    static NotedNames noted;
    return noted;
}

}  // namespace

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void NoteSystemName(std::string_view directory, std::string_view name) {
    NotedNames& noted = Noted();
    if (noted.directory != directory) {
        noted.names.clear();
        noted.directory = directory;
    }
    if (!IsAscii(name)) noted.names.emplace(name);
}

std::vector<TextSpan> SystemNameSpans(std::string_view text) {
    std::vector<TextSpan> spans;
    if (IsAscii(text)) return spans;
    // A noted name counts only as the whole text, unlike the path below.
    if (Noted().names.count(std::string(text)) != 0) {
        spans.push_back(TextSpan{0, text.size()});
        return spans;
    }
    const std::string here = WorkingDirectoryPath();
    // An empty path would match everywhere without moving the search forward, so the loop below
    // would not end.
    if (here.empty() || IsAscii(here)) return spans;
    for (size_t at = text.find(here); at != std::string_view::npos; at = text.find(here, at + here.size()))
        spans.push_back(TextSpan{at, here.size()});
    return spans;
}

}  // namespace platform
