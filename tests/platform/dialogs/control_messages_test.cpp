// SPDX-License-Identifier: GPL-3.0-or-later
// The control messages and notifications of edits, list boxes and texts in a modeless dialog.
#include <cstring>

#include "platform/dialogs/dialogs.h"
#include "tests/platform/dialogs/dialog_fixture.h"

namespace {

// Each test works on an open modeless dialog, so its body can send messages directly and let
// scripted input through with PumpDialogInput when it wants to. Text() asks through the program's
// interface and Shown() looks at the headless control; comparing them shows that the two sides
// agree.
class ControlTest : public DialogTest {
protected:
    void SetUp() override {
        dialog = CreateDialog(0, "VISIBLEFORM", owner(), TestDialogProc);
        ASSERT_NE(dialog, 0);
        edit = GetDlgItem(dialog, kEditId);
        list = GetDlgItem(dialog, kListId);
        // Drops whatever was recorded while the dialog was being created, so that the tests count
        // their own notifications.
        commands().clear();
    }
    // Runs before the fixture's destructor, while the window system that owns the dialog still
    // exists.
    void TearDown() override { DestroyWindow(dialog); }

    std::string Text(HWND hwnd) {
        char buffer[64];
        GetWindowText(hwnd, buffer, sizeof buffer);
        return buffer;
    }
    // The result of the lookup is dereferenced unchecked, so the handle must belong to a living
    // control.
    const platform::headless::HeadlessControl& Shown(HWND hwnd) { return *dialogs().control(hwnd); }

    HWND dialog = 0;
    HWND edit = 0;
    HWND list = 0;
};

}  // namespace

TEST_F(ControlTest, TypingPastTheEditLimitIsRefused) {
    SendMessage(edit, EM_LIMITTEXT, 5, 0L);
    SendMessage(edit, WM_SETTEXT, 0, "1");
    // The low word is the start and the high word the end. The end of 10 is cut to the text's
    // length of 1, so the first character typed replaces the "1".
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 10));
    EXPECT_EQ(Shown(edit).selectionStart, 0);
    EXPECT_EQ(Shown(edit).selectionEnd, 1);
    // The WM_SETTEXT above notified too; clearing here leaves just the typed characters to be
    // counted.
    commands().clear();
    dialogs().type(kEditId, "123456");
    PumpDialogInput(dialog);
    // The first key replaces the selected "1", the next four bring the text to five characters,
    // and the "6" is refused without a notification.
    EXPECT_EQ(Text(edit), "12345");
    EXPECT_EQ(Shown(edit).text, "12345");
    EXPECT_EQ(Shown(edit).limit, 5);
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0L), 5);
    // One EN_CHANGE per character taken, each with the edit's handle low and the code high.
    ASSERT_EQ(CommandsFrom(kEditId).size(), 5u);
    EXPECT_EQ(CommandsFrom(kEditId)[0].control, edit);
    EXPECT_EQ(CommandsFrom(kEditId)[0].notification, EN_CHANGE);
}

TEST_F(ControlTest, GetTextCutsToTheBufferWithItsNul) {
    SendMessage(edit, WM_SETTEXT, 0, "65000");
    char buffer[4] = "";
    // The size passed includes the NUL, so 4 bytes hold three characters of "65000"; the result
    // counts the characters without the NUL.
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, sizeof buffer, buffer), 3);
    EXPECT_STREQ(buffer, "650");
}

TEST_F(ControlTest, TheProgramsTextChangeNotifiesToo) {
    SendMessage(edit, WM_SETTEXT, 0, "abc");
    // Setting three characters at once is one change and gives one notification, unlike typing
    // them.
    ASSERT_EQ(CommandsFrom(kEditId).size(), 1u);
    EXPECT_EQ(CommandsFrom(kEditId)[0].notification, EN_CHANGE);
    EXPECT_EQ(Shown(edit).text, "abc");
}

TEST_F(ControlTest, ANativeEditsTextIsTakenWithinTheLimit) {
    SendMessage(edit, EM_LIMITTEXT, 5, 0L);
    SendMessage(edit, WM_SETTEXT, 0, "1");
    commands().clear();
    // editText delivers a whole new text, so six characters against a limit of 5 are refused
    // together, where typing would have kept the first five.
    dialogs().editText(kEditId, "123456");  // past the limit: refused, the widget shows "1" again
    PumpDialogInput(dialog);
    EXPECT_EQ(Text(edit), "1");
    EXPECT_EQ(Shown(edit).text, "1");
    EXPECT_TRUE(CommandsFrom(kEditId).empty());
    // An empty text is within the limit and counts as a change.
    dialogs().editText(kEditId, "");
    PumpDialogInput(dialog);
    EXPECT_EQ(Text(edit), "");
    EXPECT_EQ(CommandsFrom(kEditId).size(), 1u);
}

TEST_F(ControlTest, BackspaceAndADisabledEdit) {
    SendMessage(edit, WM_SETTEXT, 0, "12");
    // An empty selection at 2 puts the caret behind the last character, so that backspace has
    // something to remove.
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(2, 2));
    dialogs().type(kEditId, "\b");
    PumpDialogInput(dialog);
    EXPECT_EQ(Text(edit), "1");
    EnableWindow(edit, FALSE);
    EXPECT_FALSE(Shown(edit).enabled);
    dialogs().type(kEditId, "9");
    PumpDialogInput(dialog);
    EXPECT_EQ(Text(edit), "1");
}

TEST_F(ControlTest, SortedListBoxMessages) {
    for (const char* entry : {"NAME2.DAT", "indiv2.dat", "MARR2.DAT", "Notes.dat"})
        SendMessage(list, LB_ADDSTRING, 0, entry);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0L), 4);
    // Plain byte order would put the upper-case names first; here the comparison ignores case, so
    // indiv2.dat leads.
    EXPECT_EQ(Shown(list).entries, (std::vector<std::string>{"indiv2.dat", "MARR2.DAT", "NAME2.DAT", "Notes.dat"}));
    char buffer[16];
    // LB_GETTEXT is told no buffer size, so the buffer must be large enough for the entry and its
    // NUL. The result is the length without the NUL, 9 for "MARR2.DAT".
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 1, buffer), 9);
    EXPECT_STREQ(buffer, "MARR2.DAT");
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 3, 0L), 9);
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 9, buffer), LB_ERR);

    // A start of -1 searches from the top. The string is matched as a prefix without regard to
    // case, and the result is the index of the entry, which is also selected.
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), "name2"), 2);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0L), 2);
    EXPECT_EQ(Shown(list).selection, 2);
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), "INDIV2"), 0);
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), "person"), LB_ERR);
    // An index of -1 clears the selection; LB_GETCURSEL then answers LB_ERR, while the headless
    // control shows -1.
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0L);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0L), LB_ERR);
    EXPECT_EQ(Shown(list).selection, -1);
    EXPECT_TRUE(commands().empty());  // the program's own changes do not notify

    SendMessage(list, LB_RESETCONTENT, 0, 0L);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0L), 0);
    EXPECT_TRUE(Shown(list).entries.empty());
}

TEST_F(ControlTest, ClicksInAListNotifyTheirParent) {
    SendMessage(list, LB_ADDSTRING, 0, "[sub]");
    SendMessage(list, LB_ADDSTRING, 0, "[..]");
    dialogs().clickEntry(kListId, "[sub]");
    dialogs().clickEntry(kListId, "[sub]");  // already selected: no change, no notification
    // The double click lands on an entry that was not selected, so it gives LBN_SELCHANGE first
    // and then LBN_DBLCLK. With the first click on "[sub]" that makes three.
    dialogs().doubleClickEntry(kListId, "[..]");
    PumpDialogInput(dialog);
    ASSERT_EQ(CommandsFrom(kListId).size(), 3u);
    EXPECT_EQ(CommandsFrom(kListId)[0].notification, LBN_SELCHANGE);
    EXPECT_EQ(CommandsFrom(kListId)[0].control, list);
    EXPECT_EQ(CommandsFrom(kListId)[1].notification, LBN_SELCHANGE);
    EXPECT_EQ(CommandsFrom(kListId)[2].notification, LBN_DBLCLK);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0L), 0);  // "[..]" sorts first
}

TEST_F(ControlTest, TextsOfFramesAndControls) {
    SetWindowText(dialog, "Pedigree Print");
    EXPECT_EQ(windows().frame(dialog)->title, "Pedigree Print");
    const HWND label = GetDlgItem(dialog, kTextId);
    EXPECT_EQ(Text(label), "Label:");
    SetWindowText(label, "RIN:");
    EXPECT_EQ(Shown(label).text, "RIN:");
    EXPECT_EQ(Text(label), "RIN:");
    EXPECT_EQ(Text(GetDlgItem(dialog, IDOK)), "Button");  // the face shows OK; the text stays
}

TEST_F(ControlTest, APointerLivesOnlyWhileItsMessageIsHandled) {
    LPARAM seen = 0;
    const char* received = nullptr;
    // The handler outlives this test's locals, which it captures by reference: TearDown still
    // destroys the dialog with it in place. It must therefore touch them for this one message
    // only.
    handler() = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> BOOL {
        if (message == WM_USER + 100) {
            seen = lParam;
            received = static_cast<const char*>(MessagePointer(lParam));
        }
        return 0;
    };
    const char text[] = "carried";
    SendMessage(dialog, WM_USER + 100, 0, text);
    // Compares addresses, not characters: the handler gets the sender's own pointer back.
    EXPECT_EQ(received, text);
    // The number the handler saw no longer leads to a pointer once SendMessage has returned, so a
    // procedure must copy what it wants to keep.
    EXPECT_EQ(MessagePointer(seen), nullptr);
    SendMessage(dialog, WM_USER + 100, 0, 0L);  // a plain 0 stays a number
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(received, nullptr);
}
