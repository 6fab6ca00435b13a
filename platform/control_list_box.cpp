/*
 * Holds a list box's entries and its one selected index, in insertion order or sorted without
 * regard to case. Adding keeps the selection on the same entry, and a prefix search moves it to
 * the match. Indexes outside the list are answered with nullptr or kNone.
 */
#include "platform/control_list_box.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// std::tolower is undefined for negative values other than EOF, so the char is made unsigned
// first.
unsigned char Fold(char c) { return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Fold(text[i]) != Fold(prefix[i])) return false;
    return true;
}

}  // namespace

bool ListTextLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

const std::string* ListBoxModel::entry(int index) const {
    return index >= 0 && index < count() ? &entries_[static_cast<size_t>(index)] : nullptr;
}

int ListBoxModel::add(std::string_view text) {
    auto place = entries_.end();
    // upper_bound puts a new entry after those that compare equal, so equal texts keep the order
    // they were added in.
    if (sorted_)
        place = std::upper_bound(entries_.begin(), entries_.end(), text,
                                 [](std::string_view value, const std::string& e) { return ListTextLess(value, e); });
    const int index = static_cast<int>(place - entries_.begin());
    entries_.emplace(place, text);
    if (selection_ >= index) ++selection_;
    return index;
}

void ListBoxModel::reset() {
    entries_.clear();
    selection_ = kNone;
}

int ListBoxModel::selectString(int start, std::string_view prefix) {
    const int n = count();
    // The search starts after start and wraps round, testing start itself last: with 5 entries and
    // start 3 the order is 4, 0, 1, 2, 3. A failed search leaves the selection alone.
    const int first = start < 0 || start >= n ? 0 : start + 1;
    for (int step = 0; step < n; ++step) {
        const int index = (first + step) % n;
        if (StartsWithIgnoringCase(entries_[static_cast<size_t>(index)], prefix)) {
            selection_ = index;
            return index;
        }
    }
    return kNone;
}

int ListBoxModel::setSelection(int index) {
    selection_ = index >= 0 && index < count() ? index : kNone;
    return selection_;
}

}  // namespace platform
