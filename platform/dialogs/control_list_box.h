// SPDX-License-Identifier: GPL-3.0-or-later
// The model of a list box: its entries, kept sorted when asked, and the selected entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The order of a sorted list box: byte by byte without regard to ASCII letter case.
bool ListTextLess(std::string_view a, std::string_view b);
// Sorts texts in that order; equal texts keep their order.
void SortListTexts(std::vector<std::string>& texts);

class ListBoxModel {
public:
    static constexpr int kNone = -1;  // LB_ERR

    explicit ListBoxModel(bool sorted = false) : sorted_(sorted) {}

    bool sorted() const { return sorted_; }
    int count() const { return static_cast<int>(entries_.size()); }
    // The entry at index, or nullptr when there is none.
    const std::string* entry(int index) const;
    const std::vector<std::string>& entries() const { return entries_; }
    int selection() const { return selection_; }

    // The index the new entry got: its place in the order when sorted (after equal entries), else the end.
    int add(std::string_view text);
    void reset();
    // As reset and then add of each entry; all at once.
    void assign(std::vector<std::string> entries);
    // The first entry after `start` (wrapping round; -1 searches from the top) that begins with prefix
    // without regard to case; it is selected and its index returned. kNone when no entry matches.
    int selectString(int start, std::string_view prefix);
    // Selects index; -1 (or any index without an entry) removes the selection. The new selection.
    int setSelection(int index);

private:
    bool sorted_;
    std::vector<std::string> entries_;
    int selection_ = kNone;
};

}  // namespace platform
