// SPDX-License-Identifier: GPL-3.0-or-later
// The headless control back end: dialog controls that are only records, and scripted dialog input.
//
// Each scripted step waits in the HeadlessWindows script and is delivered when the program next reads
// input, through the same reports as real input (platform/dialogs/dialog_input.h). Steps name controls by id
// in the newest live dialog, looked up when the step runs, since a modal dialog exists only once the
// program has opened it; a step that names nothing there is a broken test and throws.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/dialog_backend.h"
#include "platform/headless/window_backend.h"

namespace platform::headless {

// What the core has shown of one control.
struct HeadlessControl {
    ControlSpec controlSpec;  // as created
    std::string text;
    bool enabled = true;
    int limit = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    std::vector<std::string> entries;
    int selection = -1;
    std::string accessibleName;
};

class HeadlessDialogs final : public ControlBackend {
public:
    explicit HeadlessDialogs(HeadlessWindows& windows) : windows_(windows) {}

    // Scripted input, one step each, in order, in the newest dialog.
    void type(uint16_t id, std::string_view text);      // character by character, as keys do
    void editText(uint16_t id, std::string_view text);  // a whole new text, as a native edit reports it
    void clickEntry(uint16_t listId, std::string_view entry);
    void doubleClickEntry(uint16_t listId, std::string_view entry);  // a click, then the double click
    void pressButton(uint16_t id);
    void pressKey(WPARAM virtualKey, bool shift = false);  // with the focus where the core has put it
    void closeFrame();                                     // the frame's close button

    // The newest live dialog; 0 when there is none.
    static HWND newestDialog();
    // nullptr once the control is destroyed.
    const HeadlessControl* control(HWND hwnd) const;
    const HeadlessControl* control(HWND dialog, uint16_t id) const;
    // The last window the core gave the focus to.
    HWND shownFocus() const { return focus_; }

    void createControl(HWND control, const ControlSpec& controlSpec) override;
    void destroyControl(HWND control) override;
    void setControlText(HWND control, std::string_view text) override;
    void setControlEnabled(HWND control, bool enabled) override;
    void setControlName(HWND control, std::string_view name) override;
    void setEditLimit(HWND edit, int limit) override;
    void setEditSelection(HWND edit, int start, int end) override;
    void resetList(HWND list) override;
    void insertListEntry(HWND list, int index, std::string_view text) override;
    void setListEntries(HWND list, const std::vector<std::string>& entries) override;
    void setListSelection(HWND list, int index) override;
    void setFocus(HWND hwnd) override;
    // The save-file dialog: records what it was asked and answers saveFileAnswer.
    std::optional<std::string> askSaveFileName(const SaveFileRequest& request) override {
        saveFileRequests.push_back(request);
        return saveFileAnswer;
    }
    std::optional<std::string> saveFileAnswer;
    std::vector<SaveFileRequest> saveFileRequests;

private:
    HeadlessControl* live(HWND hwnd);
    // The control `id` of the newest dialog; throws when there is none.
    static HWND scriptedControl(uint16_t id);
    int entryIndex(HWND list, std::string_view entry) const;

    HeadlessWindows& windows_;
    std::map<HWND, HeadlessControl> controls_;
    HWND focus_ = 0;
};

// Installs a HeadlessDialogs beside an installed headless session, and uninstalls it at its end.
class HeadlessDialogSession {
public:
    explicit HeadlessDialogSession(HeadlessWindows& windows);
    ~HeadlessDialogSession();
    HeadlessDialogSession(const HeadlessDialogSession&) = delete;
    HeadlessDialogSession& operator=(const HeadlessDialogSession&) = delete;

    HeadlessDialogs& dialogs() { return *dialogs_; }

private:
    std::shared_ptr<HeadlessDialogs> dialogs_;
};

}  // namespace platform::headless
