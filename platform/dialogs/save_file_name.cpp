// SPDX-License-Identifier: GPL-3.0-or-later
// GetSaveFileName: the name of a file to save, asked through the back end's save-file dialog.
#include <cstring>
#include <optional>
#include <string>

#include "platform/dialogs/dialog_backend.h"
#include "platform/dialogs/dialogs.h"

namespace {

// Turns an OPENFILENAME into a request for the back end's dialog and, when a path that fits comes
// back, writes it over the caller's lpstrFile buffer. Text and Filters copy the caller's C strings
// into owned ones, taking null as empty.
std::string Text(const char* text) { return text != nullptr ? text : ""; }

// The pairs of a filter string, up to its empty description.
std::vector<std::pair<std::string, std::string>> Filters(const char* filter) {
    std::vector<std::pair<std::string, std::string>> filters;
    while (filter != nullptr && *filter != '\0') {
        // For "Text\0*.txt\0\0" the first pass pairs Text with *.txt and lands on the last NUL,
        // which ends the loop.
        const char* pattern = filter + std::strlen(filter) + 1;
        filters.emplace_back(filter, pattern);
        filter = pattern + std::strlen(pattern) + 1;
    }
    return filters;
}

}  // namespace

BOOL GetSaveFileName(OPENFILENAME* ofn) {
    platform::ControlBackend* backend = platform::CurrentControlBackend();
    if (ofn == nullptr || ofn->lpstrFile == nullptr || ofn->nMaxFile == 0 || backend == nullptr) return FALSE;
    platform::SaveFileRequest request;
    request.owner = ofn->hwndOwner;
    request.title = Text(ofn->lpstrTitle);
    request.suggestedName = std::string(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
    request.filters = Filters(ofn->lpstrFilter);
    request.defaultExtension = Text(ofn->lpstrDefExt);
    request.confirmOverwrite = (ofn->Flags & OFN_OVERWRITEPROMPT) != 0;
    const std::optional<std::string> path = backend->askSaveFileName(request);
    // The copy includes the NUL, so with nMaxFile 128 the longest path taken is 127 bytes. A
    // refused path leaves the buffer as it was.
    if (!path || path->empty() || path->size() >= ofn->nMaxFile) return FALSE;
    std::memcpy(ofn->lpstrFile, path->c_str(), path->size() + 1);
    return TRUE;
}
