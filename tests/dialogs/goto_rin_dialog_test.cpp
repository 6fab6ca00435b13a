// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialog_procs.h"
#include "platform/dialogs/dialog_input.h"
#include "state/view_state.h"
#include "tests/dialogs/program_dialog_fixture.h"

namespace {
// Drives the GOTO_RIN dialog through typed text, keys and buttons, then compares the DialogBox
// result with TafelOneRIN. An accepted number returns 1 and is stored there; a cancel returns 0
// and leaves the old value. Input and checks are queued before DialogBox, which runs them while
// the dialog is open.
constexpr uint16_t kRinField = 101;
}

TEST_F(ProgramDialogTest, GotoRinOpensWithOneSelectedAndOkEnabled) {
    windows().then([&] {
        EXPECT_EQ(Caption(), "Goto RIN:");
        EXPECT_FALSE(windows().frame(Dialog())->closeOffered);
        EXPECT_EQ(Shown(kRinField).text, "1");
        // The selection from 0 to 1 covers the whole "1", so the first typed character replaces
        // it.
        EXPECT_EQ(Shown(kRinField).selectionStart, 0);
        EXPECT_EQ(Shown(kRinField).selectionEnd, 1);
        EXPECT_EQ(Shown(kRinField).limit, 5);
        EXPECT_EQ(GetFocus(), GetDlgItem(Dialog(), kRinField));
        EXPECT_TRUE(Enabled(IDOK));
    });
    dialogs().pressKey(VK_ESCAPE);
    EXPECT_EQ(DialogBox(0, "GOTO_RIN", mainWindow(), GOTORINDLGPROC), 0);
}

// Blanks, a plus sign and zeros may lead, and reading stops at the first other character, so
// "12ab" gives 12 but "ab" nothing. 65001 fits the five characters and is still refused.
TEST_F(ProgramDialogTest, GotoRinAcceptsExactlyOneTo65000) {
    struct Case {
        const char* typed;  // replaces the selected "1"; "\b" deletes it
        int rin;            // 0: OK stays disabled
    };
    const Case cases[] = {
        {"65000", 65000}, {"1", 1},  {"+12", 12}, {" 12", 12}, {"12ab", 12}, {"65001", 0},  {"99999", 0},
        {"0", 0},         {"-5", 0}, {"\b", 0},   {"ab", 0},   {"-12", 0},   {"00042", 42},
    };
    for (const Case& c : cases) {
        // No accepted case yields 7, so finding it afterwards proves that nothing was stored.
        TafelOneRIN = 7;
        bool okEnabled = false;
        dialogs().type(kRinField, c.typed);
        // Queued between typing and Enter, since the button can only be asked while the dialog
        // exists.
        windows().then([&] { okEnabled = Enabled(IDOK); });
        dialogs().pressKey(VK_RETURN);  // ignored while OK is disabled
        windows().then([] {             // a refused value still ends the dialog
            // After an accepted number Enter has already closed the dialog, so the handle is 0 and
            // no Escape is sent.
            if (Dialog() != 0) platform::ReportKey(Dialog(), VK_ESCAPE, false);
        });
        const int16_t result = DialogBox(0, "GOTO_RIN", mainWindow(), GOTORINDLGPROC);
        EXPECT_EQ(okEnabled, c.rin != 0) << '"' << c.typed << '"';
        EXPECT_EQ(result, c.rin != 0 ? 1 : 0) << '"' << c.typed << '"';
        EXPECT_EQ(TafelOneRIN, c.rin != 0 ? c.rin : 7) << '"' << c.typed << '"';
        // After an OK the last step is left over; with no dialog open it does nothing.
        while (windows().pendingSteps() > 0) {
            MSG msg;
            PeekMessage(&msg, 0, 0, 0, PM_REMOVE);
        }
    }
}

TEST_F(ProgramDialogTest, GotoRinRefusesASixthCharacter) {
    std::string shown;
    dialogs().type(kRinField, "123456");
    // The text is copied out here because the field is gone once DialogBox returns.
    windows().then([&] { shown = Shown(kRinField).text; });
    dialogs().pressButton(IDOK);
    EXPECT_EQ(DialogBox(0, "GOTO_RIN", mainWindow(), GOTORINDLGPROC), 1);
    EXPECT_EQ(shown, "12345");
    EXPECT_EQ(TafelOneRIN, 12345);
}

// 12 would be accepted by OK, so it is the cancel that keeps 33.
TEST_F(ProgramDialogTest, GotoRinCancelChangesNothing) {
    TafelOneRIN = 33;
    dialogs().type(kRinField, "12");
    dialogs().pressButton(IDCANCEL);
    EXPECT_EQ(DialogBox(0, "GOTO_RIN", mainWindow(), GOTORINDLGPROC), 0);
    EXPECT_EQ(TafelOneRIN, 33);
    dialogs().type(kRinField, "12");
    dialogs().closeFrame();  // Close is grey: nothing
    // The close request leaves the dialog open, so Escape is needed for DialogBox to return.
    dialogs().pressKey(VK_ESCAPE);
    EXPECT_EQ(DialogBox(0, "GOTO_RIN", mainWindow(), GOTORINDLGPROC), 0);
    EXPECT_EQ(TafelOneRIN, 33);
}

// The text arrives as a whole instead of key by key, and OK must still accept it: 4711 replaces
// the initial "1".
TEST_F(ProgramDialogTest, GotoRinTakesANativeEditsWholeText) {
    dialogs().editText(kRinField, "4711");
    dialogs().pressKey(VK_RETURN);
    EXPECT_EQ(DialogBox(0, "GOTO_RIN", mainWindow(), GOTORINDLGPROC), 1);
    EXPECT_EQ(TafelOneRIN, 4711);
}
