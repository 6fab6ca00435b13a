/*
 * Keeps a text and a selection held as two offsets, the start never past the end; equal offsets
 * are a caret. Typing and text edited elsewhere are checked against the limit before anything
 * changes, and a refusal returns false with the model untouched. Text set by the program skips
 * that check.
 */
#include "platform/control_edit.h"

#include <algorithm>

namespace platform {

void EditModel::setText(std::string_view text) {
    text_.assign(text);
    selStart_ = selEnd_ = 0;
}

void EditModel::setLimit(int limit) { limit_ = limit > 0 ? limit : kDefaultLimit; }

void EditModel::setSelection(int start, int end) {
    const int length = static_cast<int>(text_.size());
    auto clamp = [length](int position) { return position < 0 || position > length ? length : position; };
    selStart_ = clamp(start);
    selEnd_ = clamp(end);
    if (selStart_ > selEnd_) std::swap(selStart_, selEnd_);
}

bool EditModel::type(char character) {
    const int selected = selEnd_ - selStart_;
    // Selected characters are about to be replaced, so they do not count towards the limit.
    if (static_cast<int>(text_.size()) - selected + 1 > limit_) return false;
    text_.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selected), 1, character);
    selStart_ = selEnd_ = selStart_ + 1;
    return true;
}

bool EditModel::backspace() {
    if (selStart_ == selEnd_) {
        if (selStart_ == 0) return false;
        --selStart_;
    }
    text_.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selEnd_ - selStart_));
    selEnd_ = selStart_;
    return true;
}

bool EditModel::acceptEdited(std::string_view text) {
    if (static_cast<int>(text.size()) > limit_) return false;
    text_.assign(text);
    selStart_ = selEnd_ = static_cast<int>(text_.size());
    return true;
}

}  // namespace platform
