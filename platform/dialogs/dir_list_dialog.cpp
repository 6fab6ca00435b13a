// SPDX-License-Identifier: GPL-3.0-or-later
// DlgDirList and DlgDirSelectEx: the directory listing shown in a dialog's list box and path control.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dialogs/control_list_box.h"
#include "platform/dialogs/control_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/dir_list.h"
#include "platform/dialogs/system_names.h"
#include "platform/kernel/kernel.h"

int16_t DlgDirList(HWND dialog, char* pathSpec, int16_t listBoxId, int16_t staticPathId, UINT fileType) {
    if (pathSpec == nullptr) return FALSE;
    const platform::ListingSpec listing = platform::SplitListingSpec(pathSpec);
    if (listing.drive >= 0) setdisk(listing.drive);
    if (!listing.directory.empty() && chdir(listing.directory.c_str()) != 0) return FALSE;

    const std::string here = platform::WorkingDirectoryPath();
    if (listBoxId != 0) {
        const HWND list = GetDlgItem(dialog, listBoxId);
        if (list == 0) return FALSE;
        std::vector<std::string> entries = platform::ListDirectoryEntries(here.empty() ? std::string(".") : here,
                                                                          listing.pattern, fileType, here == "/");
        // In the list box's own order already, so that each entry goes to the end of a sorted list
        // box (no shifting of those before it), and an unsorted one reads as sorted too.
        platform::SortListTexts(entries);
        for (const std::string& entry : entries) platform::NoteSystemName(here, entry);
        SendMessagePointer(list, platform::KM_LISTFILL, 0, &entries);
    }
    if (staticPathId != 0) {
        const HWND pathControl = GetDlgItem(dialog, staticPathId);
        if (pathControl != 0) SendMessage(pathControl, WM_SETTEXT, 0, here.c_str());
    }
    // Only the file-name part stays, so that the same buffer lists the files of the new directory.
    // It is never longer than what the buffer held.
    std::memmove(pathSpec, listing.pattern.c_str(), listing.pattern.size() + 1);
    return TRUE;
}

BOOL DlgDirListHolds(const char* directory, const char* pattern, UINT fileType, std::span<const char* const> prefixes) {
    if (directory == nullptr || pattern == nullptr) return FALSE;
    platform::ListBoxModel list;
    for (const std::string& entry :
         platform::ListDirectoryEntries(directory, pattern, fileType, std::strcmp(directory, "/") == 0))
        list.add(entry);
    for (const char* prefix : prefixes)
        if (prefix == nullptr || list.selectString(-1, prefix) == platform::ListBoxModel::kNone) return FALSE;
    return TRUE;
}

BOOL DlgDirSelectEx(HWND dialog, char* buffer, int16_t bufferSize, int16_t listBoxId) {
    if (buffer == nullptr || bufferSize <= 0) return FALSE;
    buffer[0] = '\0';
    const HWND list = GetDlgItem(dialog, listBoxId);
    const auto selected = static_cast<int16_t>(SendMessage(list, LB_GETCURSEL, 0, 0L));
    if (list == 0 || selected < 0) return FALSE;
    const auto length = static_cast<int16_t>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0L));
    if (length < 0) return FALSE;
    std::string entry(static_cast<size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(selected), entry.data());
    entry.resize(std::strlen(entry.c_str()));

    const platform::EntryPrefix prefix = platform::PathPrefixOfEntry(entry);
    const size_t copied = std::min(prefix.text.size(), static_cast<size_t>(bufferSize - 1));
    std::memcpy(buffer, prefix.text.data(), copied);
    buffer[copied] = '\0';
    // The program shows it in the directory field.
    if (!platform::IsAscii(buffer)) platform::NoteSystemName(platform::WorkingDirectoryPath(), buffer);
    return prefix.isDirectoryOrDrive ? TRUE : FALSE;
}
