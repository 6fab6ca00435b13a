// SPDX-License-Identifier: GPL-3.0-or-later
// Modal and modeless dialogs from templates, the dialog manager's keys and the frame's close.
#include <string>
#include <vector>

#include "platform/dialogs/dialog_input.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/window_system.h"
#include "tests/platform/dialogs/dialog_fixture.h"

using platform::headless::HeadlessControl;

// The two ways of making a dialog report failure differently: DialogBox gives -1, CreateDialog the
// null handle 0. Neither may leave a half-made window or a disabled owner, so both are checked
// after the three calls.
TEST_F(DialogTest, AMissingTemplateOrProcedureCannotBeMade) {
    EXPECT_EQ(DialogBox(0, "NOSUCH", owner(), TestDialogProc), -1);
    EXPECT_EQ(DialogBox(0, "FORM", owner(), nullptr), -1);
    EXPECT_EQ(CreateDialog(0, "NOSUCH", owner(), TestDialogProc), 0);
    EXPECT_EQ(platform::CurrentWindowSystemCounts().windows, 1u);  // only the owner
    EXPECT_TRUE(IsWindowEnabled(owner()));
}

// Here the template is found and the failure comes from one of its controls. The window count must
// still be back at the fixture's one owner, so whatever had been made for the dialog has to be
// taken down again.
TEST_F(DialogTest, AControlOfAnUnknownClassFailsTheDialogAndLeavesNothing) {
    EXPECT_EQ(DialogBox(0, "BROKEN", owner(), TestDialogProc), -1);
    EXPECT_EQ(platform::CurrentWindowSystemCounts().windows, 1u);
    EXPECT_TRUE(IsWindowEnabled(owner()));
}

TEST_F(DialogTest, ModalDialogDisablesItsOwnerAndReturnsTheEndDialogValue) {
    // Both flags start with the value the test does not expect, so a queued step that never ran
    // would fail the checks below.
    BOOL ownerEnabledMeanwhile = TRUE;
    bool dialogShown = false;
    // DialogBox returns only when the dialog has ended, so everything that is to happen meanwhile
    // is queued first. The steps and key presses run in the order they were queued, inside the
    // dialog's own message loop.
    windows().then([&] {
        ownerEnabledMeanwhile = IsWindowEnabled(owner());
        const HWND dialog = platform::headless::HeadlessDialogs::newestDialog();
        dialogShown = windows().frame(dialog) != nullptr && windows().frame(dialog)->visible;
    });
    dialogs().pressButton(IDOK);
    // Without a handler the fixture's procedure ends the dialog with 100 + the id, so IDOK (1)
    // gives 101. The offset shows that the value given to EndDialog comes back, and not the bare
    // command id.
    EXPECT_EQ(DialogBox(0, "FORM", owner(), TestDialogProc), 101);
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(IsWindowEnabled(owner()));
    EXPECT_EQ(GetFocus(), owner());  // the owner is active again
    EXPECT_EQ(platform::CurrentWindowSystemCounts().windows, 1u);
    ASSERT_EQ(CommandsFrom(IDOK).size(), 1u);
    // A notification of 0 is BN_CLICKED, the code of an ordinary button click.
    EXPECT_EQ(CommandsFrom(IDOK)[0].notification, 0);
}

// The end of a modal dialog gives the owner back the state it had before, so it must not simply
// enable it. The dialog itself still works as usual: IDCANCEL (2) gives 102.
TEST_F(DialogTest, AnOwnerThatWasDisabledStaysDisabled) {
    EnableWindow(owner(), FALSE);
    dialogs().pressButton(IDCANCEL);
    EXPECT_EQ(DialogBox(0, "FORM", owner(), TestDialogProc), 102);
    EXPECT_FALSE(IsWindowEnabled(owner()));
}

// Nothing is queued here, so the modal loop throws when it asks for input. The owner must be
// enabled and the dialog's windows destroyed on the way out of an exception too, not just after
// EndDialog.
TEST_F(DialogTest, ScriptRunningOutInsideTheDialogStillRestoresTheOwner) {
    EXPECT_THROW(DialogBox(0, "FORM", owner(), TestDialogProc), platform::headless::ScriptExhausted);
    EXPECT_TRUE(IsWindowEnabled(owner()));
    EXPECT_EQ(platform::CurrentWindowSystemCounts().windows, 1u);
}

TEST_F(DialogTest, ControlsSitAtTheirTemplatePositionsInPixels) {
    windows().then([&] {
        const HWND dialog = platform::headless::HeadlessDialogs::newestDialog();
        // Headless system font: 8 px average width, 16 px height: x * 2, y * 2.
        const HeadlessControl* ok = dialogs().control(dialog, IDOK);
        // A failed ASSERT only returns from this step. The Escape queued after it still ends the
        // dialog, so DialogBox comes back and the test finishes.
        ASSERT_NE(ok, nullptr);
        // Halved again, these edges are the units 80, 8 for the corner and 32 by 20 for the size:
        // right is 160 + 64 = 224, bottom is 16 + 40 = 56.
        EXPECT_EQ(ok->controlSpec.rect.left, 160);
        EXPECT_EQ(ok->controlSpec.rect.top, 16);
        EXPECT_EQ(ok->controlSpec.rect.right, 224);
        EXPECT_EQ(ok->controlSpec.rect.bottom, 56);
        EXPECT_EQ(ok->controlSpec.face, platform::ButtonFace::Ok);
        EXPECT_EQ(dialogs().control(dialog, IDCANCEL)->controlSpec.face, platform::ButtonFace::Cancel);
        EXPECT_TRUE(dialogs().control(dialog, kTextId)->controlSpec.centered);
        EXPECT_EQ(dialogs().control(dialog, kLineId)->controlSpec.shade, platform::ShadeStyle::HorizontalLine);
        EXPECT_TRUE(dialogs().control(dialog, kListId)->controlSpec.sorted);
        const platform::headless::HeadlessFrame* frame = windows().frame(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->frameSpec.kind, platform::FrameKind::Dialog);
        EXPECT_EQ(frame->frameSpec.owner, owner());
        EXPECT_EQ(frame->frameSpec.width, 240);
        EXPECT_EQ(frame->frameSpec.height, 160);
        EXPECT_EQ(frame->title, "Form");
    });
    dialogs().pressKey(VK_ESCAPE);
    EXPECT_EQ(DialogBox(0, "FORM", owner(), TestDialogProc), 102);
}

// The fixture's procedure answers 1 to WM_INITDIALOG, which leaves placing the focus to the dialog
// manager. The focus that GetFocus reports and the one the control back end shows are recorded
// separately, and both must be the edit.
TEST_F(DialogTest, InitDialogResultOnePutsTheFocusOnTheFirstTabStop) {
    HWND focus = 0, shown = 0, edit = 0;
    windows().then([&] {
        edit = GetDlgItem(platform::headless::HeadlessDialogs::newestDialog(), kEditId);
        focus = GetFocus();
        shown = dialogs().shownFocus();
    });
    dialogs().pressKey(VK_ESCAPE);
    DialogBox(0, "FORM", owner(), TestDialogProc);
    // Without this check, three handles still at 0 would compare equal and the test would pass
    // with nothing seen.
    ASSERT_NE(edit, 0);
    EXPECT_EQ(focus, edit);
    EXPECT_EQ(shown, edit);
}

TEST_F(DialogTest, InitDialogResultZeroLeavesTheFocus) {
    // The focus is put on a known window first, so that the check at the end can tell an untouched
    // focus from one that was moved.
    SetFocus(owner());
    HWND focus = 0, firstTabStop = 0, edit = 0;
    handler() = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            firstTabStop = static_cast<HWND>(wParam);  // the control the focus would go to
            edit = GetDlgItem(dialog, kEditId);
            // The answer 0 means that the procedure has settled the focus itself. The manager
            // still names the first tab stop in wParam, but must not move the focus there.
            return 0;
        }
        if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, 0);
        return message == WM_COMMAND;
    };
    windows().then([&] { focus = GetFocus(); });
    dialogs().pressButton(IDCANCEL);
    DialogBox(0, "FORM", owner(), TestDialogProc);
    EXPECT_EQ(firstTabStop, edit);
    EXPECT_EQ(focus, owner());
}

// The focus is recorded once at the start and once after each key: edit, Tab to the list, Tab to
// OK, Shift+Tab back to the list. That makes four entries, with the list twice.
TEST_F(DialogTest, TabAndShiftTabMoveTheFocusBetweenTabStops) {
    std::vector<HWND> focus;
    auto record = [&] { focus.push_back(GetFocus()); };
    windows().then(record);
    dialogs().pressKey(VK_TAB);
    windows().then(record);
    dialogs().pressKey(VK_TAB);
    windows().then(record);
    dialogs().pressKey(VK_TAB, true);
    windows().then(record);
    dialogs().pressKey(VK_ESCAPE);
    windows().then([&] {});
    HWND edit = 0, list = 0, ok = 0;
    handler() = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        // The controls exist by the time WM_INITDIALOG arrives, and their handles can't be looked
        // up once DialogBox has returned, so they are kept here for the comparison.
        if (message == WM_INITDIALOG) {
            edit = GetDlgItem(dialog, kEditId);
            list = GetDlgItem(dialog, kListId);
            ok = GetDlgItem(dialog, IDOK);
            return 1;
        }
        if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, 0);
        return message == WM_COMMAND;
    };
    DialogBox(0, "FORM", owner(), TestDialogProc);
    EXPECT_EQ(focus, (std::vector<HWND>{edit, list, ok, list}));
}

// The focus leaves the edit and comes back by key, so the selection seen is the one that Tab
// makes. The end is exclusive: the five letters of the text give 0 to 5.
TEST_F(DialogTest, TabIntoAnEditSelectsItsWholeText) {
    int start = -1, end = -1;
    dialogs().pressKey(VK_TAB, true);  // from the edit back round to Cancel ...
    dialogs().pressKey(VK_TAB);        // ... and on to the edit
    windows().then([&] {
        const auto* edit = dialogs().control(platform::headless::HeadlessDialogs::newestDialog(), kEditId);
        start = edit->selectionStart;
        end = edit->selectionEnd;
    });
    dialogs().pressKey(VK_ESCAPE);
    DialogBox(0, "FORM", owner(), TestDialogProc);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);  // "start"
}

// The handler passes the bare command id to EndDialog, so the result is IDOK itself and not 101. A
// single recorded command shows that the first Enter, with OK disabled, gave none at all, not even
// one that was ignored.
TEST_F(DialogTest, EnterGivesOkOnlyWhileOkIsEnabled) {
    handler() = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
            return 1;
        }
        if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL))
            EndDialog(dialog, static_cast<int16_t>(wParam));
        return message == WM_COMMAND;
    };
    dialogs().pressKey(VK_RETURN);  // OK disabled: nothing
    windows().then([] { EnableWindow(GetDlgItem(platform::headless::HeadlessDialogs::newestDialog(), IDOK), TRUE); });
    dialogs().pressKey(VK_RETURN);
    EXPECT_EQ(DialogBox(0, "FORM", owner(), TestDialogProc), IDOK);
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(DialogTest, EscapeGivesCommandTwoWithTheCancelButtonsHandle) {
    HWND cancel = 0;
    // The handle is looked up while the dialog is up, since it is gone after DialogBox returns.
    // Escape must carry it in its command, just as a click on the button would.
    windows().then([&] { cancel = GetDlgItem(platform::headless::HeadlessDialogs::newestDialog(), IDCANCEL); });
    dialogs().pressKey(VK_ESCAPE);
    EXPECT_EQ(DialogBox(0, "FORM", owner(), TestDialogProc), 102);
    ASSERT_EQ(commands().size(), 1u);
    EXPECT_EQ(commands()[0].id, IDCANCEL);
    EXPECT_EQ(commands()[0].control, cancel);
}

TEST_F(DialogTest, TheFramesCloseGivesCommandTwoUnlessCloseIsGrey) {
    dialogs().closeFrame();
    EXPECT_EQ(DialogBox(0, "FORM", owner(), TestDialogProc), 102);

    // The first dialog's close has left a command in the record. Without clearing it, the count at
    // the end would be 2.
    commands().clear();
    bool closeOffered = true;
    handler() = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            // Greying the Close entry of the system menu has two effects to check: the frame no
            // longer offers its close, and a close that arrives all the same gives no command.
            // Only the OK press that follows ends the dialog.
            EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_GRAYED);
            return 1;
        }
        if (message == WM_COMMAND) EndDialog(dialog, static_cast<int16_t>(wParam));
        return message == WM_COMMAND;
    };
    dialogs().closeFrame();  // grey: nothing
    windows().then(
        [&] { closeOffered = windows().frame(platform::headless::HeadlessDialogs::newestDialog())->closeOffered; });
    dialogs().pressButton(IDOK);
    EXPECT_EQ(DialogBox(0, "FORM", owner(), TestDialogProc), IDOK);
    EXPECT_FALSE(closeOffered);
    EXPECT_EQ(commands().size(), 1u);
}

// The fixture records a command before it asks the handler, so an empty record for IDOK means that
// no command was sent. Had the first click got through, the dialog would have ended with IDOK and
// not with IDCANCEL.
TEST_F(DialogTest, ADisabledButtonTakesNoClick) {
    handler() = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
            return 1;
        }
        if (message == WM_COMMAND) EndDialog(dialog, static_cast<int16_t>(wParam));
        return message == WM_COMMAND;
    };
    dialogs().pressButton(IDOK);
    dialogs().pressButton(IDCANCEL);
    EXPECT_EQ(DialogBox(0, "FORM", owner(), TestDialogProc), IDCANCEL);
    EXPECT_TRUE(CommandsFrom(IDOK).empty());
}

TEST_F(DialogTest, ModelessDialogReturnsAtOnceAndTakesKeysThroughIsDialogMessage) {
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner(), TestDialogProc);
    ASSERT_NE(dialog, 0);
    EXPECT_TRUE(windows().frame(dialog)->visible);
    EXPECT_TRUE(IsWindowEnabled(owner()));  // a modeless dialog leaves its owner alone
    EXPECT_EQ(GetParent(dialog), owner());
    // A modeless dialog has no loop of its own. The key waits until the test pumps messages below.
    dialogs().pressKey(VK_RETURN);
    MSG msg;
    int taken = 0;
    // As the print job pumps: everything not for the dialog is dispatched as usual.
    for (int i = 0; i < 10 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        // A message that IsDialogMessage takes has been dealt with and must not be dispatched as
        // well, or the edit would get the Enter that has already become the OK command.
        if (IsDialogMessage(dialog, &msg)) ++taken;
        else DispatchMessage(&msg);
    }
    EXPECT_GE(taken, 1);
    ASSERT_EQ(CommandsFrom(IDOK).size(), 1u);  // Enter with the focus on the edit: the default command
    DestroyWindow(dialog);
    EXPECT_EQ(platform::CurrentWindowSystemCounts().windows, 1u);
}

// The key is addressed to the owner, which is the dialog's parent and not one of its controls, so
// the dialog must leave it to the caller. The empty record shows that the Enter was not turned
// into OK on the way.
TEST_F(DialogTest, IsDialogMessageLeavesOtherWindowsMessages) {
    const HWND dialog = CreateDialog(0, "FORM", owner(), TestDialogProc);
    MSG msg{owner(), WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
    EXPECT_FALSE(IsDialogMessage(dialog, &msg));
    EXPECT_FALSE(IsDialogMessage(owner(), &msg));  // not a dialog
    EXPECT_FALSE(IsDialogMessage(dialog, nullptr));
    EXPECT_TRUE(commands().empty());
    DestroyWindow(dialog);
}

// A program may keep a handle longer than its window. Each call then answers with its failure
// value, 0 or FALSE, and EndDialog, which has no result, does nothing.
TEST_F(DialogTest, StaleHandlesDoNothing) {
    const HWND dialog = CreateDialog(0, "FORM", owner(), TestDialogProc);
    const HWND edit = GetDlgItem(dialog, kEditId);
    DestroyWindow(dialog);
    EXPECT_EQ(GetDlgItem(dialog, kEditId), 0);
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0L), 0);
    EndDialog(dialog, 3);
    EXPECT_EQ(SetFocus(edit), 0);
    char buffer[8] = "x";
    EXPECT_FALSE(DlgDirSelectEx(dialog, buffer, sizeof buffer, kListId));
    EXPECT_FALSE(DlgDirList(dialog, buffer, kListId, 0, 0));
}

// Another client destroyed the dialog's native frame: the dialog ends as if cancelled, at once (no
// further input comes), and the owner takes input again. A procedure that leaves the Cancel command
// still sees its dialog end, with the Cancel result.
TEST_F(DialogTest, ADialogWhoseFrameIsLostEndsAsIfCancelled) {
    struct Case {
        bool procedureEnds;
        int16_t result;
    };
    // In the first case the procedure ends the dialog with its own value, 102. In the second it
    // answers the command as handled but ends nothing, so the manager has to end the dialog
    // itself, with IDCANCEL (2).
    for (const Case c : {Case{true, 102}, Case{false, IDCANCEL}}) {
        commands().clear();
        handler() = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
            if (message == WM_INITDIALOG) return 1;
            if (message != WM_COMMAND || wParam != IDCANCEL) return 0;
            if (c.procedureEnds) EndDialog(dialog, 102);
            return 1;
        };
        windows().then([] { platform::ReportDialogFrameLost(platform::headless::HeadlessDialogs::newestDialog()); });
        EXPECT_EQ(DialogBox(0, "FORM", owner(), TestDialogProc), c.result);
        EXPECT_EQ(CommandsFrom(IDCANCEL).size(), 1u);
        // The one queued step has been used up, and DialogBox returned without asking for another,
        // which would have thrown ScriptExhausted.
        EXPECT_EQ(windows().pendingSteps(), 0u);
        EXPECT_TRUE(IsWindowEnabled(owner()));
        EXPECT_EQ(platform::CurrentWindowSystemCounts().windows, 1u);
    }
    // The handler is static and refers to the loop's c, which no longer exists here, so it is
    // dropped before anything can call it again.
    handler() = nullptr;
}

namespace {
// The procedure that the subclassing replaced. It and the recorded keys are globals because a
// window procedure is a plain function and can't capture the test's variables.
WNDPROC gEditProc = nullptr;
std::vector<WPARAM> gEditKeys;

// Takes Enter for itself while its text is "mine"; records the keys it is given.
LRESULT WantingEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) {
        char text[16] = "";
        // This message goes to the same window and so comes back through this procedure, where it
        // matches neither test and falls through to the replaced procedure, which fills in the
        // text.
        SendMessage(hwnd, WM_GETTEXT, sizeof text, text);
        return wParam == VK_RETURN && std::string(text) == "mine" ? DLGC_WANTALLKEYS : 0;
    }
    // The key is recorded and then passed on, so the edit still acts on it.
    if (message == WM_KEYDOWN) gEditKeys.push_back(wParam);
    return CallWindowProc(gEditProc, hwnd, message, wParam, lParam);
}
}  // namespace

// Down reaches the edit. Enter with the text "mine" is claimed by the edit and recorded; with
// "yours" the edit asks for nothing, so the manager turns Enter into OK and the dialog ends with
// 100 + 1 = 101. The record therefore holds Enter once, not twice.
TEST_F(DialogTest, ASubclassedControlSeesItsKeysAndTakesTheManagersOnesItAsksFor) {
    gEditKeys.clear();
    handler() = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            gEditProc = SubclassWindow(GetDlgItem(dialog, kEditId), WantingEditProc);
            return 1;
        }
        // Only OK and Cancel may end the dialog. A command from the edit, such as one about its
        // changed text, is answered but leaves the dialog open for the keys still queued.
        if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) EndDialog(dialog, 100 + wParam);
        return message == WM_COMMAND;
    };
    dialogs().pressKey(VK_DOWN);
    dialogs().editText(kEditId, "mine");
    dialogs().pressKey(VK_RETURN);  // the edit's
    dialogs().editText(kEditId, "yours");
    dialogs().pressKey(VK_RETURN);  // the dialog manager's: OK
    EXPECT_EQ(DialogBox(0, "FORM", owner(), TestDialogProc), 101);
    EXPECT_EQ(gEditKeys, (std::vector<WPARAM>{VK_DOWN, VK_RETURN}));
    EXPECT_EQ(SubclassWindow(0, WantingEditProc), nullptr);  // no window, nothing replaced
    EXPECT_EQ(CallWindowProc(gEditProc, 0, WM_GETDLGCODE, 0, 0), 0);
}
