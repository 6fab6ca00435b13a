// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/control_edit.h"

#include <algorithm>

#include "platform/dialogs/control_classes.h"
#include "platform/dialogs/control_state.h"
#include "platform/dialogs/dialogs.h"

namespace platform {

// The selection is reset with the text, because old offsets could lie past the end of a shorter
// one.
void EditModel::setText(std::string_view text) {
    text_.assign(text);
    selStart_ = selEnd_ = 0;
}

// Lowering the limit does not cut a text that is already longer; it only blocks further growth.
void EditModel::setLimit(int limit) { limit_ = limit > 0 ? limit : kDefaultLimit; }

void EditModel::setSelection(int start, int end) {
    const int length = static_cast<int>(text_.size());
    // With 5 characters, (0, -1) selects 0 to 5, the whole text, and (4, 2) is swapped to 2 to 4,
    // since the editing methods need start <= end.
    auto clamp = [length](int position) { return position < 0 || position > length ? length : position; };
    selStart_ = clamp(start);
    selEnd_ = clamp(end);
    if (selStart_ > selEnd_) std::swap(selStart_, selEnd_);
}

bool EditModel::type(char character) {
    const int selected = selEnd_ - selStart_;
    // With a limit of 10 and 10 characters, typing over 3 selected ones gives 8 and passes, while
    // typing at a caret would give 11 and is refused.
    if (static_cast<int>(text_.size()) - selected + 1 > limit_) return false;
    text_.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selected), 1, character);
    selStart_ = selEnd_ = selStart_ + 1;
    return true;
}

// A caret is first widened to cover the character on its left, so both cases share one erase. At
// the start of the text there is nothing to remove.
bool EditModel::backspace() {
    if (selStart_ == selEnd_) {
        if (selStart_ == 0) return false;
        --selStart_;
    }
    text_.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selEnd_ - selStart_));
    selEnd_ = selStart_;
    return true;
}

// A text that is too long is refused whole, not cut, and the model keeps its old text and
// selection.
bool EditModel::acceptEdited(std::string_view text) {
    if (static_cast<int>(text.size()) > limit_) return false;
    text_.assign(text);
    selStart_ = selEnd_ = static_cast<int>(text_.size());
    return true;
}

}  // namespace platform

// The "edit" class: a one-line text field over EditModel.
namespace platform {
namespace {

constexpr char kBackspace = '\b';

// The window record's text follows the model, so that GetWindowText and WM_GETTEXT read it.
void SyncText(HWND hwnd, const ControlState& state) {
    if (Window* window = LookUpWindow(hwnd)) window->text = state.edit.text();
}

// The text goes first, so that the selection offsets apply to the new text.
void ShowModel(HWND hwnd, const ControlState& state) {
    if (ControlBackend* backend = CurrentControlBackend()) {
        backend->setControlText(hwnd, state.edit.text());
        backend->setEditSelection(hwnd, state.edit.selectionStart(), state.edit.selectionEnd());
    }
}

// A null pointer sets an empty text. The record and the widget are updated before EN_CHANGE, so a
// parent that reads the text in its handler gets the new one.
LRESULT SetText(HWND hwnd, ControlState& state, LPARAM lParam) {
    const auto* text = static_cast<const char*>(MessagePointer(lParam));
    state.edit.setText(text != nullptr ? text : "");
    SyncText(hwnd, state);
    ShowModel(hwnd, state);
    NotifyParent(hwnd, EN_CHANGE);
    return TRUE;
}

void Typed(HWND hwnd, ControlState& state, WPARAM character) {
    const auto c = static_cast<char>(character);
    // The unsigned cast lets bytes from 0x80 up through where char is signed: 0xE9 would otherwise
    // be negative and dropped. Control characters other than backspace change nothing.
    const bool changed = c == kBackspace                         ? state.edit.backspace()
                         : static_cast<unsigned char>(c) >= 0x20 ? state.edit.type(c)
                                                                 : false;
    if (!changed) return;
    SyncText(hwnd, state);
    ShowModel(hwnd, state);
    NotifyParent(hwnd, EN_CHANGE);
}

// Takes over the text a native widget left in editedText. The widget already shows it, so on
// success only the window record is brought up to date.
void Edited(HWND hwnd, ControlState& state) {
    if (!state.editedText) return;
    // The pending text is taken out and cleared first, so it is handled once even if the parent's
    // handler sends further messages.
    const std::string edited = std::move(*state.editedText);
    state.editedText.reset();
    // Text equal to the model's is no edit and must not raise EN_CHANGE.
    if (edited == state.edit.text()) return;
    if (!state.edit.acceptEdited(edited)) {
        ShowModel(hwnd, state);  // refused: the widget shows the model again
        return;
    }
    SyncText(hwnd, state);
    NotifyParent(hwnd, EN_CHANGE);
}

}  // namespace

LRESULT EditControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return CreateControl(hwnd, ControlKind::Edit, lParam);
    ControlState* state = LookUpControl(hwnd);
    // Without a control state, messages get the default handling; the cases below rely on state
    // being set.
    if (state == nullptr) return DefControlProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SETTEXT:
        return SetText(hwnd, *state, lParam);
    case EM_LIMITTEXT:
        state->edit.setLimit(wParam);
        // The back end gets the model's limit, not wParam, so that 0 arrives as the default of
        // 30000.
        if (ControlBackend* backend = CurrentControlBackend()) backend->setEditLimit(hwnd, state->edit.limit());
        return 0;
    case EM_SETSEL:
        // The low word is the start and the high word the end. The signed casts keep 0xFFFF as -1,
        // so an lParam of 0xFFFF0000 selects from 0 to the end of the text.
        state->edit.setSelection(static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam))),
                                 static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam))));
        if (ControlBackend* backend = CurrentControlBackend())
            backend->setEditSelection(hwnd, state->edit.selectionStart(), state->edit.selectionEnd());
        return 0;
    case WM_CHAR:
        Typed(hwnd, *state, wParam);
        return 0;
    case KM_EDITED:
        Edited(hwnd, *state);
        return 0;
    default:
        return DefControlProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform
