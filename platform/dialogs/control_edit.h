// SPDX-License-Identifier: GPL-3.0-or-later
// The model of an edit control: its text, its selection and the limit on what the user may type.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class EditModel {
public:
    // The limit without EM_LIMITTEXT, and what EM_LIMITTEXT 0 restores.
    static constexpr int kDefaultLimit = 30000;

    const std::string& text() const { return text_; }
    int limit() const { return limit_; }
    int selectionStart() const { return selStart_; }
    int selectionEnd() const { return selEnd_; }

    // The program's WM_SETTEXT: not held to the limit, which binds typing only. The caret goes to the start.
    void setText(std::string_view text);
    void setLimit(int limit);
    // Positions past the end (or negative) mean the end of the text.
    void setSelection(int start, int end);

    // One typed character replaces the selection; refused (false) when the text would pass the limit.
    bool type(char character);
    // Backspace: removes the selection, or the character before the caret. False when nothing changed.
    bool backspace();
    // A text edited in a native widget; refused (false) when longer than the limit.
    bool acceptEdited(std::string_view text);

private:
    std::string text_;
    int limit_ = kDefaultLimit;
    int selStart_ = 0;
    int selEnd_ = 0;
};

}  // namespace platform
