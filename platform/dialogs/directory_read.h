// SPDX-License-Identifier: GPL-3.0-or-later
// One read of a directory for a listing: the entries' names (hidden ones left out) with the types the
// read gave, and what each lists as, looked at (once) only where the read gave no type or a link.
#pragma once

#include <dirent.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/dir_list.h"

namespace platform {

class DirectoryRead {
public:
    explicit DirectoryRead(const std::string& directory);

    size_t size() const { return entries_.size(); }
    std::string_view name(size_t index) const {
        return std::string_view(names_).substr(entries_[index].offset, entries_[index].length);
    }
    EntryKind kind(size_t index);

private:
    struct DirCloser {
        void operator()(DIR* dir) const { closedir(dir); }
    };
    struct Entry {
        size_t offset = 0;    // of the name in names_, which ends with a NUL
        uint16_t length = 0;  // a name has at most NAME_MAX (255) bytes
        unsigned char type = DT_UNKNOWN;
        bool known = false;  // kind is worked out
        EntryKind kind = EntryKind::Other;
    };

    std::unique_ptr<DIR, DirCloser> dir_;  // kept open for the looks; null when unreadable
    std::string names_;                    // one after the other, each with its NUL
    std::vector<Entry> entries_;
};

}  // namespace platform
