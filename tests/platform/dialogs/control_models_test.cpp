// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/dialogs/control_edit.h"
#include "platform/dialogs/control_list_box.h"

using platform::EditModel;
using platform::ListBoxModel;

// The loop ignores the results of type(); the sixth character is refused there, and the extra '7'
// shows that a refusal returns false.
TEST(EditModel, TypingPastTheLimitIsRefused) {
    EditModel edit;
    edit.setLimit(5);
    for (char c : std::string("123456")) edit.type(c);
    EXPECT_EQ(edit.text(), "12345");
    EXPECT_FALSE(edit.type('7'));
}

TEST(EditModel, TypingReplacesTheSelection) {
    EditModel edit;
    edit.setLimit(5);
    edit.setText("1");
    edit.setSelection(0, 10);  // past the end: the whole text
    EXPECT_EQ(edit.selectionStart(), 0);
    EXPECT_EQ(edit.selectionEnd(), 1);
    // The '4' takes the place of the selected "1" and leaves the caret behind it, so the '2' is
    // appended rather than replacing anything.
    EXPECT_TRUE(edit.type('4'));
    EXPECT_TRUE(edit.type('2'));
    EXPECT_EQ(edit.text(), "42");
}

TEST(EditModel, ReplacingAFullTextWithinTheLimitIsAllowed) {
    EditModel edit;
    edit.setLimit(3);
    edit.setText("abc");
    // The selection covers just the "b". The limit applies to the length after the replacement, 3
    // - 1 + 1 = 3, so a full text can still be changed.
    edit.setSelection(1, 2);
    EXPECT_TRUE(edit.type('X'));
    EXPECT_EQ(edit.text(), "aXc");
}

TEST(EditModel, TheProgramsTextIsNotHeldToTheLimit) {
    EditModel edit;
    edit.setLimit(5);
    const std::string longPath(300, 'p');
    edit.setText(longPath);
    EXPECT_EQ(edit.text(), longPath);
    // acceptEdited takes or refuses a text as a whole: six characters exceed the limit of 5 and
    // the 300 already there stay, although they exceed it too.
    EXPECT_FALSE(edit.acceptEdited("123456"));  // the user's edits are
    EXPECT_EQ(edit.text(), longPath);
    EXPECT_TRUE(edit.acceptEdited("12345"));
    EXPECT_EQ(edit.text(), "12345");
}

TEST(EditModel, BackspaceRemovesSelectionOrPreviousCharacter) {
    EditModel edit;
    edit.setText("abcd");
    EXPECT_FALSE(edit.backspace());  // caret at the start
    // Removing positions 1 and 2 ("bc") leaves the caret at 1, between "a" and "d", so the next
    // backspace takes the "a".
    edit.setSelection(1, 3);
    EXPECT_TRUE(edit.backspace());
    EXPECT_EQ(edit.text(), "ad");
    EXPECT_TRUE(edit.backspace());
    EXPECT_EQ(edit.text(), "d");
}

TEST(EditModel, LimitZeroRestoresTheDefault) {
    EditModel edit;
    edit.setLimit(2);
    // A limit of 0 does not mean that nothing may be typed; it replaces the 2 with the default.
    edit.setLimit(0);
    EXPECT_EQ(edit.limit(), EditModel::kDefaultLimit);
}

namespace {
// entry() gives a pointer that is null when the index is out of range, so the loop stays below
// count() before dereferencing.
std::vector<std::string> Entries(const ListBoxModel& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(*list.entry(i));
    return out;
}
}  // namespace

TEST(ListBoxModel, SortedListOrdersWithoutRegardToCase) {
    ListBoxModel list(true);
    for (const char* s : {"beta", "[..]", "Alpha", "gamma", "ALPHA", "[-~-]", "[-/-]", "[Sub]"}) list.add(s);
    // The bracketed entries come first because '[' (0x5B) lies below 'a' (0x61); against the
    // capital 'A' (0x41) it would come last, so the order matches a comparison in lower case.
    // "Alpha" and "ALPHA" count as equal and keep the order in which they were added.
    EXPECT_EQ(Entries(list),
              (std::vector<std::string>{"[-/-]", "[-~-]", "[..]", "[Sub]", "Alpha", "ALPHA", "beta", "gamma"}));
}

// add() returns the index at which the entry landed, here simply the next one.
TEST(ListBoxModel, UnsortedListKeepsTheOrderOfAdding) {
    ListBoxModel list(false);
    EXPECT_EQ(list.add("b"), 0);
    EXPECT_EQ(list.add("a"), 1);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"b", "a"}));
}

// The list filled by single add() calls is the reference for assign(). Equal entries make
// differences in their relative order visible, and the empty listing checks that the former
// content goes even when nothing replaces it.
TEST(ListBoxModel, AssigningAListingEqualsResettingAndAddingEachEntry) {
    const std::vector<std::vector<std::string>> listings = {
        {"beta", "[..]", "Alpha", "gamma", "ALPHA", "[-~-]", "alpha", "[Sub]"},  // out of order, equal entries
        {"[-/-]", "[-~-]", "[..]", "a", "B", "b", "c"},                          // in order already
        // Alike in their first eight letters or more, prefixes of one another, bytes above 0x7F.
        {"PERSON0001.DAT", "person0001.dat", "PERSON0001.DA", "person00", "Person00", "person0", "",
         "\xC3\xA9t\xC3\xA9", "Zeta", "PERSON0002.dat", "PERSON0001.DAT", "\xC3\xA9t", "person0001.dAT"},
        {},
    };
    for (const bool sorted : {true, false}) {
        for (const std::vector<std::string>& listing : listings) {
            ListBoxModel added(sorted);
            for (const std::string& entry : listing) added.add(entry);
            ListBoxModel assigned(sorted);
            // An old entry with a selection on it shows that assign() drops both.
            assigned.add("old");
            assigned.setSelection(0);
            assigned.assign(listing);
            EXPECT_EQ(Entries(assigned), Entries(added)) << "sorted " << sorted;
            EXPECT_EQ(assigned.selection(), ListBoxModel::kNone);
        }
    }
}

TEST(ListBoxModel, SelectStringFindsAPrefixWithoutRegardToCase) {
    ListBoxModel list(true);
    for (const char* s : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "names.dat"}) list.add(s);
    // Sorted, the entries are INDIV2 0, MARR2 1, NAME2 2 and names 3; "name2" matches NAME2.DAT
    // but not names.dat.
    EXPECT_EQ(list.selectString(-1, "name2"), 2);
    EXPECT_EQ(list.selection(), 2);
    EXPECT_EQ(list.selectString(-1, "indiv2"), 0);
    EXPECT_EQ(list.selectString(-1, "pers"), ListBoxModel::kNone);
    EXPECT_EQ(list.selection(), 0);            // a failed search leaves the selection
    EXPECT_EQ(list.selectString(2, "na"), 3);  // after the start index ...
    // Index 3 is the last entry, so the search goes on at 0, passes INDIV2 and MARR2 and finds
    // NAME2 at 2.
    EXPECT_EQ(list.selectString(3, "na"), 2);  // ... wrapping round to the top
}

TEST(ListBoxModel, SelectionFollowsItsEntryAndClears) {
    ListBoxModel list(true);
    list.add("m");
    EXPECT_EQ(list.setSelection(0), 0);
    list.add("a");  // inserted before the selected entry
    // The selection belongs to the entry, not to the index: "m" moved from 0 to 1 when "a" was put
    // before it.
    EXPECT_EQ(list.selection(), 1);
    EXPECT_EQ(list.setSelection(-1), ListBoxModel::kNone);
    // An index past the last entry clears the selection, just as -1 does.
    EXPECT_EQ(list.setSelection(5), ListBoxModel::kNone);
    // Selects an entry again so that reset() has a selection to clear.
    list.setSelection(0);
    list.reset();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.selection(), ListBoxModel::kNone);
    EXPECT_EQ(list.entry(0), nullptr);
}
