// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/directory_read.h"

namespace platform {

// Reads the whole directory up front into one growing buffer; entries keep offsets into it because
// an append may move its storage.
DirectoryRead::DirectoryRead(const std::string& directory) : dir_(opendir(directory.c_str())) {
    if (!dir_) return;
    while (const dirent* item = readdir(dir_.get())) {
        const std::string_view name = item->d_name;
        if (name.empty() || name[0] == '.') continue;
        entries_.push_back(Entry{names_.size(), static_cast<uint16_t>(name.size()), item->d_type});
        names_.append(name).push_back('\0');
    }
}

EntryKind DirectoryRead::kind(size_t index) {
    Entry& entry = entries_[index];
    if (!entry.known) {
        // An entry exists only if the directory opened, so dirfd has a live stream here.
        entry.kind = KindOfEntry(dirfd(dir_.get()), names_.c_str() + entry.offset, entry.type);
        entry.known = true;
    }
    return entry.kind;
}

}  // namespace platform
