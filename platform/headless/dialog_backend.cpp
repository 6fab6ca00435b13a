// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/dialog_backend.h"

#include <stdexcept>

#include "platform/dialogs/dialog_input.h"
#include "platform/dialogs/dialog_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/user.h"
#include "platform/user/window_input.h"

namespace platform::headless {

// Plays the user and the screen for dialog tests. Scripting methods queue a step on windows_; when
// the step runs, it looks up its target in the newest dialog and reports the input to the core. In
// the other direction, the core's calls as control back end keep one record per window in
// controls_, which tests read and which list steps search to turn an entry's text into an index.
// Steps copy their text into a std::string, because the caller's view may be gone by the time they
// run.
void HeadlessDialogs::type(uint16_t id, std::string_view text) {
    windows_.then([id, text = std::string(text)] {
        const HWND edit = scriptedControl(id);
        for (const char c : text) ReportCharacter(edit, c);
    });
}

void HeadlessDialogs::editText(uint16_t id, std::string_view text) {
    windows_.then([id, text = std::string(text)] { ReportEditText(scriptedControl(id), text); });
}

void HeadlessDialogs::clickEntry(uint16_t listId, std::string_view entry) {
    windows_.then([this, listId, entry = std::string(entry)] {
        const HWND list = scriptedControl(listId);
        ReportListClick(list, entryIndex(list, entry));
    });
}

void HeadlessDialogs::doubleClickEntry(uint16_t listId, std::string_view entry) {
    // The index is found once, before the click is reported, so both reports name the same
    // position even if the program changes the list in response to the click.
    windows_.then([this, listId, entry = std::string(entry)] {
        const HWND list = scriptedControl(listId);
        const int index = entryIndex(list, entry);
        ReportListClick(list, index);
        ReportListDoubleClick(list, index);
    });
}

void HeadlessDialogs::pressButton(uint16_t id) {
    windows_.then([id] { ReportButtonClick(scriptedControl(id)); });
}

void HeadlessDialogs::pressKey(WPARAM virtualKey, bool shift) {
    windows_.then([virtualKey, shift] {
        const HWND dialog = newestDialog();
        if (dialog == 0) throw std::invalid_argument("scripted key with no dialog open");
        const HWND focus = GetFocus();
        // A key goes to the focused control only when that control belongs to the newest dialog.
        // If the focus is elsewhere, for instance in the window behind, the dialog itself receives
        // the key.
        ReportKey(DialogOf(focus) == dialog ? focus : dialog, virtualKey, shift);
    });
}

void HeadlessDialogs::closeFrame() {
    windows_.then([] {
        const HWND dialog = newestDialog();
        if (dialog == 0) throw std::invalid_argument("scripted close with no dialog open");
        ReportCloseRequest(dialog);
    });
}

HWND HeadlessDialogs::newestDialog() {
    const std::vector<HWND> dialogs = LiveDialogs();
    return dialogs.empty() ? 0 : dialogs.back();
}

HWND HeadlessDialogs::scriptedControl(uint16_t id) {
    // The id is passed as a signed 16-bit value, so 40000 is looked up as -25536.
    const HWND control = GetDlgItem(newestDialog(), static_cast<int16_t>(id));
    if (control == 0) throw std::invalid_argument("scripted input names no control " + std::to_string(id));
    return control;
}

// Compares whole strings and takes the first match: with entries "a", "b", "a", the text "a" gives
// 0 and the third entry cannot be reached by name. A list without a record throws just as an
// unknown entry does.
int HeadlessDialogs::entryIndex(HWND list, std::string_view entry) const {
    if (const HeadlessControl* shown = control(list))
        for (size_t i = 0; i < shown->entries.size(); ++i)
            if (shown->entries[i] == entry) return static_cast<int>(i);
    throw std::invalid_argument("scripted click names no list entry \"" + std::string(entry) + "\"");
}

// The pointer leads into the map itself. It stays valid while other controls come and go, but not
// past destroyControl for this window.
const HeadlessControl* HeadlessDialogs::control(HWND hwnd) const {
    const auto found = controls_.find(hwnd);
    return found == controls_.end() ? nullptr : &found->second;
}

const HeadlessControl* HeadlessDialogs::control(HWND dialog, uint16_t id) const {
    return control(GetDlgItem(dialog, static_cast<int16_t>(id)));
}

// The writable lookup behind the setters below. They test for nullptr, so an update for a window
// without a record does nothing and creates no record.
HeadlessControl* HeadlessDialogs::live(HWND hwnd) {
    const auto found = controls_.find(hwnd);
    return found == controls_.end() ? nullptr : &found->second;
}

void HeadlessDialogs::createControl(HWND hwnd, const ControlSpec& controlSpec) {
    HeadlessControl& control = controls_[hwnd];
    // Starts from defaults even if the handle already has a record, so no old entries, selection
    // or limit carry over to the new control.
    control = HeadlessControl{};
    control.controlSpec = controlSpec;
    control.text = controlSpec.text;
}

void HeadlessDialogs::destroyControl(HWND hwnd) { controls_.erase(hwnd); }

void HeadlessDialogs::setControlText(HWND hwnd, std::string_view text) {
    if (HeadlessControl* control = live(hwnd)) control->text = std::string(text);
}

void HeadlessDialogs::setControlName(HWND hwnd, std::string_view name) {
    if (HeadlessControl* control = live(hwnd)) control->accessibleName = std::string(name);
}

void HeadlessDialogs::setControlEnabled(HWND hwnd, bool enabled) {
    if (HeadlessControl* control = live(hwnd)) control->enabled = enabled;
}

void HeadlessDialogs::setEditLimit(HWND hwnd, int limit) {
    if (HeadlessControl* control = live(hwnd)) control->limit = limit;
}

void HeadlessDialogs::setEditSelection(HWND hwnd, int start, int end) {
    if (HeadlessControl* control = live(hwnd)) {
        control->selectionStart = start;
        control->selectionEnd = end;
    }
}

void HeadlessDialogs::resetList(HWND hwnd) {
    if (HeadlessControl* control = live(hwnd)) {
        control->entries.clear();
        control->selection = -1;
    }
}

void HeadlessDialogs::insertListEntry(HWND hwnd, int index, std::string_view text) {
    HeadlessControl* control = live(hwnd);
    // An index equal to the size is allowed and appends.
    if (control == nullptr || index < 0 || index > static_cast<int>(control->entries.size())) return;
    control->entries.insert(control->entries.begin() + index, std::string(text));
    // Keeps the selection on the same entry when the new one lands at or before it: with 2
    // selected, inserting at 1 moves it to 3, while inserting at 3 leaves it at 2. No selection,
    // -1, stays -1 because index is at least 0 here.
    if (control->selection >= index) ++control->selection;
}

void HeadlessDialogs::setListEntries(HWND hwnd, const std::vector<std::string>& entries) {
    if (HeadlessControl* control = live(hwnd)) {
        control->entries = entries;
        control->selection = -1;
    }
}

void HeadlessDialogs::setListSelection(HWND hwnd, int index) {
    if (HeadlessControl* control = live(hwnd)) control->selection = index;
}

void HeadlessDialogs::setFocus(HWND hwnd) { focus_ = hwnd; }

// The dialogs keep a reference to windows, so windows must outlive them.
HeadlessDialogSession::HeadlessDialogSession(HeadlessWindows& windows)
    : dialogs_(std::make_shared<HeadlessDialogs>(windows)) {
    SetControlBackend(dialogs_);
}

HeadlessDialogSession::~HeadlessDialogSession() { SetControlBackend(nullptr); }

}  // namespace platform::headless
