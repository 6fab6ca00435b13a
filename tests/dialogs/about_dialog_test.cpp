// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialog_procs.h"
#include "tests/dialogs/program_dialog_fixture.h"

// Runs the ABOUT dialog with its procedure and checks what it shows and how it can be closed.
// DialogBox returns only after the dialog has ended, so checks and input are queued before the
// call and run in that order while it is open.
TEST_F(ProgramDialogTest, AboutShowsItsTextsAndCaption) {
    windows().then([&] {
        EXPECT_EQ(Caption(), "About...");
        EXPECT_EQ(Shown(1002).text, "Kinlook for Windows");
        EXPECT_EQ(Shown(1003).text, "Version 1.0");
        EXPECT_EQ(Shown(1004).text, "");
        EXPECT_EQ(Shown(1005).text, "For more information,");
        // The guide's full path, where the package installs it, over two lines.
        EXPECT_EQ(Shown(1006).text, "see /usr/share/doc/kinlook/");
        EXPECT_EQ(Shown(1009).text, "readme.txt.gz");
        EXPECT_TRUE(Shown(1002).controlSpec.centered);
        EXPECT_EQ(Shown(IDOK).controlSpec.face, platform::ButtonFace::Ok);
        EXPECT_EQ(GetFocus(), GetDlgItem(Dialog(), IDOK));  // its only tab stop
    });
    dialogs().pressButton(IDOK);
    EXPECT_EQ(DialogBox(0, "ABOUT", mainWindow(), ABOUTDLGPROC), 1);
}

// Each input is queued for its own DialogBox call, so the dialog opens three times; every way out
// returns 1.
TEST_F(ProgramDialogTest, AboutClosesWithEnterEscapeAndItsFrame) {
    dialogs().pressKey(VK_RETURN);
    EXPECT_EQ(DialogBox(0, "ABOUT", mainWindow(), ABOUTDLGPROC), 1);
    dialogs().pressKey(VK_ESCAPE);
    EXPECT_EQ(DialogBox(0, "ABOUT", mainWindow(), ABOUTDLGPROC), 1);
    dialogs().closeFrame();
    EXPECT_EQ(DialogBox(0, "ABOUT", mainWindow(), ABOUTDLGPROC), 1);
    // A modal dialog disables its owner while open; left disabled, the main window would take no
    // input.
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));
}
