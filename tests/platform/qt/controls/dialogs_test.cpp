// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs on the Qt back end offscreen: native widgets at the converted positions, and their input
// reaching the dialog procedure.
#include "platform/dialogs/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_units.h"
#include "platform/gdi/drawing_backend.h"
#include "platform/qt/app/install.h"
#include "platform/qt/controls/control_backend.h"
#include "platform/qt/controls/list.h"
#include "platform/qt/controls/palette.h"
#include "platform/qt/testing/widgets.h"
#include "platform/qt/text/encoding.h"
#include "platform/qt/windows/frame.h"
#include "platform/qt/windows/window_backend.h"
#include "platform/user/user.h"
#include "platform/user/window_system.h"
#include "resources/resource_table.h"
#include "tests/platform/dialogs/test_templates.h"
#include "tests/support/message_pump.h"
#include "tests/support/qt_backend_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory_scope.h"

namespace {

// Drives dialogs through the real Qt widgets and checks both directions: templates and messages
// must show in the widgets, and input on the widgets must reach the dialog procedure. A test
// creates a dialog from a template, finds a widget by control id, sends it Qt events, pumps the
// input, and then looks at the recorded commands. RecordingProc stores each WM_COMMAND as one of
// these records in a list shared by the tests, which SetUp empties. Later tests cover frames and
// modality, directory listings, colours and the decoding of file names.
struct Notified {
    WPARAM id;
    uint16_t code;
};

// A dialog procedure is a plain function with no pointer to the test, so the record lives in a
// static that both can reach.
std::vector<Notified>& Commands() {
    static std::vector<Notified> commands;
    return commands;
}

// Returning 0 leaves a message to the dialog manager. In WM_COMMAND the control id is in wParam
// and the notification code in the high word of lParam. OK and Cancel end the dialog with 100 plus
// their id, so a result of 101 from DialogBox means OK (id 1), and cannot be mistaken for a bare
// id.
BOOL RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return 1;
    if (message != WM_COMMAND) return 0;
    Commands().push_back({wParam, HIWORD(static_cast<DWORD>(lParam))});
    if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, static_cast<int16_t>(100 + wParam));
    return 1;
}

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class QtDialogTest : public QtBackendTest {
protected:
    // The base class goes first, since the windows below need the Qt back end it sets up. The
    // owner's class must be registered before its window is created, and the window is shown so
    // that its frame has a native window and a place on the screen for the ownership and position
    // tests.
    void SetUp() override {
        QtBackendTest::SetUp();
        RegisterResources(DialogTestResources());
        Commands().clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = OwnerProc;
        wc.hbrBackground = static_cast<HBRUSH>(0);
        wc.lpszClassName = "QtDialogOwner";
        ASSERT_NE(RegisterClass(&wc), 0);
        owner = CreateWindow("QtDialogOwner", "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, 0, 0, 1, nullptr);
        ShowWindow(owner, SW_SHOW);
    }

    // Reads input until nothing is left, as the print job's pumping does.
    void Pump(HWND dialog) { PumpDialogInput(dialog); }
    // The cast yields null when the control is backed by another widget class, so a null check on
    // the result also checks the kind of widget.
    template <typename Widget>
    Widget* Control(HWND dialog, uint16_t id) {
        return qobject_cast<Widget*>(platform::qt::ControlWidgetOf(GetDlgItem(dialog, static_cast<int16_t>(id))));
    }
    // Sends press and release straight to the widget, without going through the window system. The
    // point is in the widget's own coordinates.
    static void Click(QWidget* widget, QPoint at) {
        const QPointF point(at);
        QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The released button is named as the cause, but the set of buttons still held is empty,
        // as Qt reports it for a real release.
        QMouseEvent release(QEvent::MouseButtonRelease, point, widget->mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
    // Sends a key press without a release. The text is what a line edit inserts, so a character
    // can be typed without its key code.
    static void Key(QWidget* widget, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
    }

    HWND owner = 0;
};

TEST_F(QtDialogTest, ATemplatesControlsAreNativeWidgetsAtTheConvertedPositions) {
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    ASSERT_NE(dialog, 0);
    const platform::DialogBaseUnits base = platform::SystemDialogBaseUnits();
    auto* ok = Control<QPushButton>(dialog, IDOK);
    ASSERT_NE(ok, nullptr);
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height. With a base of 8 by 16 pixels, OK would sit at (160, 16) and measure 64 by 40.
    // Multiplying before dividing keeps the fraction until the end.
    EXPECT_EQ(ok->geometry(), QRect(80 * base.x / 4, 8 * base.y / 8, 32 * base.x / 4, 20 * base.y / 8));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_FALSE(ok->icon().isNull());
    EXPECT_EQ(Control<QPushButton>(dialog, IDCANCEL)->text(), QStringLiteral("Cancel"));
    auto* edit = Control<QLineEdit>(dialog, kEditId);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), QRect(10 * base.x / 4, 8 * base.y / 8, 40 * base.x / 4, 12 * base.y / 8));
    EXPECT_EQ(edit->text(), QStringLiteral("start"));
    auto* label = Control<QLabel>(dialog, kTextId);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    ASSERT_NE(Control<platform::qt::QtListBox>(dialog, kListId), nullptr);
    auto* line = Control<QFrame>(dialog, kLineId);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
    EXPECT_TRUE(ok->isVisible());
    // The frame's client area is the template's size in pixels.
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 120 * base.x / 4);
    EXPECT_EQ(client.bottom, 80 * base.y / 8);
    DestroyWindow(dialog);
}

TEST_F(QtDialogTest, TheProgramsTemplateTextsFitTheirControls) {
    // Adds the program's own templates to the test ones that SetUp registered, so that the real
    // texts are measured.
    RegisterResources(KinlookResources());
    for (const char* name : {"OPEN", "GOTO_RIN", "ABOUT", "PRINT"}) {
        const HWND dialog = CreateDialog(0, name, owner, RecordingProc);
        ASSERT_NE(dialog, 0) << name;
        // The controls are found by type and not by id, so a label added to one of these templates
        // is checked without a change here.
        for (QLabel* label : platform::qt::ClientWidgetOf(dialog)->findChildren<QLabel*>())
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << name << ": " << label->text().toStdString();
        DestroyWindow(dialog);
    }
}

TEST_F(QtDialogTest, AClickOnAPushButtonReachesTheProcedureAsWmCommand) {
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    auto* cancel = Control<QPushButton>(dialog, IDCANCEL);
    ASSERT_NE(cancel, nullptr);
    Click(cancel, cancel->rect().center());
    Pump(dialog);
    // Exactly one command: the press and the release together count as one click.
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0].id, IDCANCEL);
    DestroyWindow(dialog);
}

TEST_F(QtDialogTest, TypingInTheLineEditReachesTheEditModelAsEnChange) {
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    const HWND editHandle = GetDlgItem(dialog, kEditId);
    // The limit is set by message on the control and must reach the widget too, which is checked
    // through maxLength below.
    SendMessage(editHandle, EM_LIMITTEXT, 3, 0L);
    SendMessage(editHandle, WM_SETTEXT, 0, "");
    // Drops whatever the preparation recorded, so the commands examined below come from the
    // typing.
    Commands().clear();
    auto* edit = Control<QLineEdit>(dialog, kEditId);
    EXPECT_EQ(edit->maxLength(), 3);
    // The key code is deliberately meaningless; the characters travel in the event's text.
    for (const char* c : {"4", "2", "7", "9"}) Key(edit, Qt::Key_unknown, QString::fromLatin1(c));
    Pump(dialog);
    char text[8];
    GetWindowText(editHandle, text, sizeof text);
    EXPECT_STREQ(text, "427");  // the fourth character is refused
    ASSERT_FALSE(Commands().empty());
    EXPECT_EQ(Commands().back().id, kEditId);
    EXPECT_EQ(Commands().back().code, EN_CHANGE);
    DestroyWindow(dialog);
}

TEST_F(QtDialogTest, EscapeAndEnterInAWidgetGoThroughTheDialogManager) {
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    auto* edit = Control<QLineEdit>(dialog, kEditId);
    // Disabling through the window handle must also disable the widget, and it takes away the
    // button that Enter would press.
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    EXPECT_FALSE(Control<QPushButton>(dialog, IDOK)->isEnabled());
    Key(edit, Qt::Key_Return);  // OK disabled: nothing
    Key(edit, Qt::Key_Escape);
    Pump(dialog);
    // Two keys but one command: Enter found OK disabled and did nothing, so the sole record is the
    // Cancel that Escape stands for.
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0].id, IDCANCEL);
    DestroyWindow(dialog);
}

TEST_F(QtDialogTest, ListClicksAndDoubleClicksNotify) {
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    const HWND listHandle = GetDlgItem(dialog, kListId);
    // Added out of order on purpose: "[a]" is expected in row 0 below, so the list sorts its
    // entries.
    for (const char* entry : {"[b]", "[a]"}) SendMessage(listHandle, LB_ADDSTRING, 0, entry);
    auto* list = Control<platform::qt::QtListBox>(dialog, kListId);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->entries().index(0).data().toString(), QStringLiteral("[a]"));
    // The rectangle of an entry is in the viewport's coordinates, so the click goes to the
    // viewport and not to the list around it.
    Click(list->viewport(), list->visualRect(list->entries().index(1)).center());
    Pump(dialog);
    EXPECT_EQ(SendMessage(listHandle, LB_GETCURSEL, 0, 0L), 1);
    // The signal is raised directly, without mouse events before it, so it adds a double-click
    // notification and no second selection change.
    emit list->doubleClicked(list->entries().index(1));
    Pump(dialog);
    ASSERT_EQ(Commands().size(), 2u);
    EXPECT_EQ(Commands()[0].code, LBN_SELCHANGE);
    EXPECT_EQ(Commands()[1].code, LBN_DBLCLK);
    // An index of -1 clears the selection.
    SendMessage(listHandle, LB_SETCURSEL, static_cast<WPARAM>(-1), 0L);
    EXPECT_EQ(list->selectedRow(), -1);
    Pump(dialog);
    EXPECT_EQ(Commands().size(), 2u);  // the program's own change reports nothing back
    DestroyWindow(dialog);
}

TEST_F(QtDialogTest, AModalDialogDisablesItsOwnersFrameUntilItEnds) {
    // Starts as true, so the check at the end can pass only if the callback ran and found the
    // owner disabled.
    bool ownerEnabledMeanwhile = true;
    // Runs inside the dialog's loop, which waits in Qt's event processing.
    QTimer::singleShot(0, [&] {
        ownerEnabledMeanwhile = platform::qt::FrameOf(owner)->isEnabled();
        // The dialog's handle is not known here, because DialogBox has not returned yet, so its OK
        // button is found by its text among the application's widgets.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* button = qobject_cast<QPushButton*>(widget); button && button->text() == QStringLiteral("OK"))
                button->click();
    });
    // Does not return until the dialog ends, which is why the timer has to be set before this
    // call. The locals captured by reference stay alive meanwhile.
    EXPECT_EQ(DialogBox(0, "FORM", owner, RecordingProc), 101);
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_TRUE(platform::qt::FrameOf(owner)->isEnabled());
}

// Where the dialog's frame should be: the template position counted from the owner's client area.
QPoint TemplatePositionFrom(HWND owner, int x, int y) {
    // Measured from the client widget and not from the frame, so the owner's title bar and borders
    // are not counted. The offset is converted like the position of a control.
    const platform::DialogBaseUnits base = platform::SystemDialogBaseUnits();
    return platform::qt::ClientWidgetOf(owner)->mapToGlobal(QPoint(0, 0)) + QPoint(x * base.x / 4, y * base.y / 8);
}

TEST_F(QtDialogTest, AModalDialogIsTransientForItsOwnerModalToItAndPlacedFromItsClientArea) {
    QWindow* transientFor = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint position;
    // Everything is copied out while the dialog is up, because the click at the end closes it and
    // its widgets can no longer be asked afterwards.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // The owner is a top-level widget too, so the dialog is picked by its title and by
            // being visible.
            if (widget->windowTitle() != QStringLiteral("Form") || !widget->isVisible()) continue;
            transientFor = widget->windowHandle()->transientParent();
            modality = widget->windowModality();
            position = widget->pos();
            // Takes the first push button found; the result 101 below confirms that it was OK.
            widget->findChild<QPushButton*>()->click();
        }
    });
    EXPECT_EQ(DialogBox(0, "FORM", owner, RecordingProc), 101);
    EXPECT_EQ(transientFor, platform::qt::FrameOf(owner)->windowHandle());
    EXPECT_EQ(modality, Qt::WindowModal);
    EXPECT_EQ(position, TemplatePositionFrom(owner, 20, 10));
}

TEST_F(QtDialogTest, AModelessDialogIsTransientForItsOwnerAndModalOnlyWhileTheOwnerIsDisabled) {
    // The dialog is created anew in each round, after the owner's state has been set, because the
    // modality is expected to follow that state.
    for (const bool ownerEnabled : {true, false}) {
        EnableWindow(owner, ownerEnabled ? TRUE : FALSE);
        const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
        ASSERT_NE(dialog, 0);
        const platform::qt::QtWindowFrame* frame = platform::qt::FrameOf(dialog);
        ASSERT_TRUE(frame->isVisible());
        // The link to the owner is there in both rounds; what differs is the modality.
        EXPECT_EQ(frame->windowHandle()->transientParent(), platform::qt::FrameOf(owner)->windowHandle());
        EXPECT_EQ(frame->windowModality(), ownerEnabled ? Qt::NonModal : Qt::WindowModal) << ownerEnabled;
        DestroyWindow(dialog);
    }
    // The second round left the owner disabled.
    EnableWindow(owner, TRUE);
}

TEST_F(QtDialogTest, ADialogThatWouldLeaveTheScreenIsMovedBackOntoIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Leaves the owner's corner 50 pixels from the right and bottom edges, so a dialog placed from
    // its client area would run off the screen.
    platform::qt::FrameOf(owner)->move(area.right() - 50, area.bottom() - 50);
    QCoreApplication::processEvents();
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    ASSERT_NE(dialog, 0);
    // The frame geometry includes the title bar and borders, so these have to be on the screen as
    // well as the contents.
    const QRect placed = platform::qt::FrameOf(dialog)->frameGeometry();
    EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                       << placed.height();
    DestroyWindow(dialog);
}

// Pixels of the button's own text colour along the row 3 pixels inside its top edge: where the
// focus mark runs, and where the face has none of that colour otherwise.
int FocusMarkPixels(QPushButton& button) {
    const QImage image = button.grab().toImage();
    const QRgb ink = button.palette().color(QPalette::ButtonText).rgb();
    // The grabbed image is in device pixels, so the row is scaled: at a ratio of 2 it is row 6,
    // and at 1.5 it is row 4, cut down from 4.5.
    const int row = static_cast<int>(3 * image.devicePixelRatio());
    int count = 0;
    // Counts exact matches alone, so blended edge pixels are left out. The tests therefore ask
    // whether there are any, not how many.
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, row) == ink ? 1 : 0;
    return count;
}

TEST_F(QtDialogTest, TabShowsTheFocusOnAButtonAndTheButtonEnterPressesLooksLikeTheDefault) {
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    ASSERT_NE(dialog, 0);
    auto* edit = Control<QLineEdit>(dialog, kEditId);
    auto* ok = Control<QPushButton>(dialog, IDOK);
    auto* cancel = Control<QPushButton>(dialog, IDCANCEL);
    SetFocus(GetDlgItem(dialog, kEditId));
    QCoreApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    // With the focus in a field neither button has the mark, yet one of them must still look like
    // the default.
    EXPECT_TRUE(ok->isDefault());  // the focus on no button: OK is the one Enter presses
    EXPECT_FALSE(cancel->isDefault());
    EXPECT_EQ(FocusMarkPixels(*ok), 0);
    // One stop of the Tab key: the button that should have the focus, and the one that should show
    // neither the mark nor the default look.
    struct Step {
        QPushButton* focused;
        QPushButton* other;
    };
    // Edit, list, OK, Cancel: two Tabs reach OK, a third Cancel.
    Key(edit, Qt::Key_Tab);
    Pump(dialog);
    for (const Step step : {Step{ok, cancel}, Step{cancel, ok}}) {
        // The widget with the focus is asked for anew each time, because the Tab before has moved
        // it: first from the list to OK, then from OK to Cancel.
        Key(QApplication::focusWidget(), Qt::Key_Tab);
        Pump(dialog);
        EXPECT_TRUE(step.focused->hasFocus()) << step.focused->text().toStdString();
        EXPECT_TRUE(step.focused->isDefault()) << step.focused->text().toStdString();
        EXPECT_FALSE(step.other->isDefault()) << step.other->text().toStdString();
        EXPECT_GT(FocusMarkPixels(*step.focused), 0) << step.focused->text().toStdString();
        EXPECT_EQ(FocusMarkPixels(*step.other), 0) << step.other->text().toStdString();
    }
    DestroyWindow(dialog);
}

}  // namespace

namespace {

// A new listing replaces the shown one whole, in the list's order, with nothing selected.
TEST_F(QtDialogTest, ANewListingReplacesTheShownEntriesInOrderUnselected) {
    // The names are created out of order and in mixed case, so the expected A, b, c shows a sort
    // that ignores case; by byte value "A.DAT" would come first and then the lower-case names. The
    // scope is declared after the directory and is therefore undone before it.
    TempDir tree;
    for (const char* name : {"b.DAT", "A.DAT", "c.DAT"}) tree.file(name);
    tree.dir("sub");
    WorkingDirectoryScope here(tree.path());
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    const HWND listHandle = GetDlgItem(dialog, kListId);
    char pathSpec[32] = "*.DAT";
    // DDL_EXCLUSIVE leaves ordinary files out, so this first listing shares no entry with the
    // second, which shows the files alone.
    ASSERT_TRUE(DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_EXCLUSIVE | DDL_DIRECTORY | DDL_DRIVES));
    // Selects an entry, so that finding none selected later shows that the new listing dropped the
    // selection.
    SendMessage(listHandle, LB_SETCURSEL, 1, 0L);
    ASSERT_TRUE(DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_READWRITE));
    auto* list = Control<platform::qt::QtListBox>(dialog, kListId);
    QStringList shown;
    for (int row = 0; row < list->count(); ++row) shown << list->entries().index(row).data().toString();
    EXPECT_EQ(shown, (QStringList{"A.DAT", "b.DAT", "c.DAT"}));
    // The widget and the control's own model are asked separately, as they could disagree.
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_EQ(SendMessage(listHandle, LB_GETCURSEL, 0, 0L), LB_ERR);
    DestroyWindow(dialog);
}

// File-system names in the system's encoding beside Windows-1252 texts: a UTF-8 folder, a folder
// whose name is not UTF-8, in the directory list, the field and the window title.
TEST_F(QtDialogTest, FolderNamesShowInTheSystemsEncodingAndOtherTextsAsWindows1252) {
    // The same letter in two forms: C3 BC is its UTF-8 sequence, while the single byte FC in the
    // next name is its Windows-1252 code. Both folders must show it alike.
    const std::string utf8 = "M\xC3\xBCller Stammbaum";
    const std::string latin = "M\xFCller";
    TempDir tree;
    tree.dir(utf8);
    tree.dir(latin);
    WorkingDirectoryScope here(tree.path());
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    char pathSpec[32] = "*.DAT";
    ASSERT_TRUE(DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_EXCLUSIVE | DDL_DIRECTORY));
    auto* list = Control<platform::qt::QtListBox>(dialog, kListId);
    auto* field = Control<QLineEdit>(dialog, kEditId);
    QStringList entries;
    for (int row = 0; row < list->count(); ++row) entries << list->entries().index(row).data().toString();
    EXPECT_TRUE(entries.contains(QString::fromUtf8("[M\u00fcller Stammbaum]"))) << entries.join(' ').toStdString();
    EXPECT_TRUE(entries.contains(QString::fromUtf8("[M\u00fcller]"))) << entries.join(' ').toStdString();

    // A single click shows the selected folder in the field, as the Open dialog does.
    SendMessage(GetDlgItem(dialog, kListId), LB_SELECTSTRING, static_cast<WPARAM>(-1), ("[" + utf8).c_str());
    char selected[64];
    // Hands back the entry without its brackets and with a separator at the end, ready to have a
    // file pattern put after it. That is why the field below shows a trailing slash.
    ASSERT_TRUE(DlgDirSelectEx(dialog, selected, sizeof selected, kListId));
    SendMessage(GetDlgItem(dialog, kEditId), WM_SETTEXT, 0, selected);
    EXPECT_EQ(field->text(), QString::fromUtf8("M\u00fcller Stammbaum/"));

    const QString root = QString::fromStdString(tree.path().string());
    // The folder's bytes as they are on disk, and the text that should appear for them.
    struct Case {
        std::string folder;
        QString shown;
    };
    for (const Case& c :
         {Case{utf8, QString::fromUtf8("M\u00fcller Stammbaum")}, Case{latin, QString::fromUtf8("M\u00fcller")}}) {
        char into[64];
        std::snprintf(into, sizeof into, "%s/*.DAT", c.folder.c_str());
        // Listing a path also moves into its folder, so the field shows the full path of the
        // folder just entered.
        ASSERT_TRUE(DlgDirList(dialog, into, kListId, kEditId, DDL_EXCLUSIVE | DDL_DIRECTORY)) << c.folder;
        EXPECT_EQ(field->text(), root + "/" + c.shown);
        // The program's own text beside the path keeps its Windows-1252 byte.
        const std::string title = "Caf\xE9 - [" + (tree.path() / c.folder).string() + "]";
        SetWindowText(owner, title.c_str());
        EXPECT_EQ(platform::qt::FrameOf(owner)->windowTitle(),
                  QString::fromUtf8("Caf\u00e9 - [") + root + "/" + c.shown + "]");
        // Goes back up to the tree, because the next folder is again given relative to it.
        char back[8] = "../*.*";
        ASSERT_TRUE(DlgDirList(dialog, back, kListId, kEditId, DDL_EXCLUSIVE | DDL_DIRECTORY));
    }
    DestroyWindow(dialog);
}

// Dialog frames offer neither minimise nor maximise; one whose Close is greyed offers no close, and
// where a window manager draws one anyway, its close is the dialog's Cancel, as Escape is.
TEST_F(QtDialogTest, ADialogFrameOffersNoMinimiseAndItsGreyedCloseIsCancel) {
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    ASSERT_NE(dialog, 0);
    // The item is greyed before the flags are read, since the missing close button is expected to
    // follow from it.
    EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_GRAYED);
    Pump(dialog);
    platform::qt::QtWindowFrame* frame = platform::qt::FrameOf(dialog);
    ASSERT_NE(frame, nullptr);
    const Qt::WindowFlags flags = frame->windowFlags();
    // The mask leaves the window type alone, without the hints for single buttons that share the
    // same value.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
    // Stands for a close that comes from the window manager although the frame offers no button
    // for it.
    frame->close();
    Pump(dialog);
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0].id, static_cast<WPARAM>(IDCANCEL));
    DestroyWindow(dialog);
}

// The ratio is (L1 + 0.05) / (L2 + 0.05) with the lighter luminance on top, so the order of the
// arguments does not matter. White on black is 1.05 / 0.05 = 21, and equal colours give 1. The
// greys in the last check have luminances of about 0.283 and 0.026, which gives about 4.37, short
// of the 4.5 that the next test asks for.
TEST(ContrastTest, RatiosAsWcagDefinesThem) {
    EXPECT_DOUBLE_EQ(platform::qt::ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(platform::qt::ContrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(platform::qt::ContrastRatio(QColor(45, 45, 45), QColor(45, 45, 45)), 1.0);
    // Adwaita-Dark's inactive grey on its base: what made enabled lists look disabled.
    EXPECT_NEAR(platform::qt::ContrastRatio(QColor(145, 145, 145), QColor(45, 45, 45)), 4.4, 0.05);
}

// Enabled fields and lists read in the palette's enabled text colours, whether their window is
// active or not, at 4.5:1 or more against their base, in light and dark styles: the styles' own
// palettes (Fusion, Adwaita, Adwaita-Dark) and the Breeze colour schemes (their inactive text is
// the scheme's inactive foreground).
TEST_F(QtDialogTest, EnabledFieldsAndListsReadInEnabledColoursInLightAndDarkStyles) {
    struct Scheme {
        const char* name;
        QColor text, base, inactiveText;
    };
    // The light scheme's inactive text reaches only about 4.2:1 on its white base, so a widget
    // that kept it would fail the check below.
    const Scheme breeze[] = {{"Breeze", QColor(35, 38, 41), QColor(255, 255, 255), QColor(112, 125, 138)},
                             {"Breeze Dark", QColor(252, 252, 252), QColor(27, 30, 32), QColor(161, 169, 177)}};
    // The palette belongs to the whole application, so it is saved here and put back at the end
    // for the tests that follow.
    const QPalette before = QApplication::palette();
    struct Look {
        QString name;
        QPalette palette;
    };
    std::vector<Look> looks;
    for (const char* styleName : {"Fusion", "Adwaita", "Adwaita-Dark"}) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        ASSERT_NE(style, nullptr) << styleName << " is not installed (scripts/setup.sh installs adwaita-qt6)";
        // The palette is stored by value, because the style it comes from is destroyed at the end
        // of the round.
        looks.push_back({styleName, style->standardPalette()});
    }
    for (const Scheme& scheme : breeze) {
        QPalette palette;
        // Without a group the colour is set for all of them, so the inactive text has to be set
        // afterwards or this call would overwrite it.
        palette.setColor(QPalette::Text, scheme.text);
        palette.setColor(QPalette::Base, scheme.base);
        palette.setColor(QPalette::Inactive, QPalette::Text, scheme.inactiveText);
        looks.push_back({scheme.name, palette});
    }
    for (const Look& look : looks) {
        // Set before the dialog is created, so that its controls are made under this look.
        QApplication::setPalette(look.palette);
        const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
        ASSERT_NE(dialog, 0);
        for (QWidget* widget : {static_cast<QWidget*>(Control<QLineEdit>(dialog, kEditId)),
                                static_cast<QWidget*>(Control<platform::qt::QtListBox>(dialog, kListId))}) {
            ASSERT_NE(widget, nullptr);
            const QPalette shown = widget->palette();
            // Disabled is left out on purpose, as the rule is about enabled controls.
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                // For both groups the expected colour is the look's active one. A widget that
                // simply inherited the palette would fail for the inactive group wherever the look
                // has a separate colour there.
                EXPECT_EQ(shown.color(group, QPalette::Text), look.palette.color(QPalette::Active, QPalette::Text))
                    << look.name.toStdString();
                EXPECT_GE(
                    platform::qt::ContrastRatio(shown.color(group, QPalette::Text), shown.color(group, QPalette::Base)),
                    4.5)
                    << look.name.toStdString() << " group " << group;
            }
        }
        DestroyWindow(dialog);
    }
    QApplication::setPalette(before);
}

// A name too long for its list is cut short on the screen: its tooltip and its accessible name are
// the whole name, and the list keeps its width. A name that fits has no tooltip.
TEST_F(QtDialogTest, AListEntryCutShortHasItsWholeNameAsTooltipAndAccessibleName) {
    const std::string longName = "Familie M\xC3\xBCller Stammbaum seit 1850 mit allen Zweigen";
    TempDir tree;
    tree.dir(longName);
    tree.dir("a");
    WorkingDirectoryScope here(tree.path());
    const HWND dialog = CreateDialog(0, "VISIBLEFORM", owner, RecordingProc);
    auto* list = Control<platform::qt::QtListBox>(dialog, kListId);
    ASSERT_NE(list, nullptr);
    // Taken before the long name arrives, to show later that the list did not grow to fit it.
    const int width = list->width();
    char pathSpec[32] = "*.DAT";
    ASSERT_TRUE(DlgDirList(dialog, pathSpec, kListId, kEditId, DDL_EXCLUSIVE | DDL_DIRECTORY));
    const QString whole = "[" + QString::fromUtf8(longName.c_str()) + "]";
    QModelIndex longEntry;
    QModelIndex shortEntry;
    // The entries are found by their text and not by row, since the listing may hold others, such
    // as the parent folder.
    for (int row = 0; row < list->count(); ++row) {
        const QModelIndex index = list->entries().index(row);
        if (index.data().toString() == whole) longEntry = index;
        if (index.data().toString() == QStringLiteral("[a]")) shortEntry = index;
    }
    ASSERT_TRUE(longEntry.isValid());
    ASSERT_TRUE(shortEntry.isValid());
    // Makes sure the case is a real one: if the name fitted the viewport, there would be no reason
    // for a tooltip.
    ASSERT_GT(list->fontMetrics().horizontalAdvance(whole), list->viewport()->width());
    EXPECT_EQ(longEntry.data(Qt::ToolTipRole).toString(), whole);
    EXPECT_EQ(longEntry.data(Qt::AccessibleTextRole).toString(), whole);
    // For the short name there is no value at all, not an empty string, while its accessible name
    // is present as usual.
    EXPECT_FALSE(shortEntry.data(Qt::ToolTipRole).isValid());
    EXPECT_EQ(shortEntry.data(Qt::AccessibleTextRole).toString(), QStringLiteral("[a]"));
    EXPECT_EQ(list->width(), width);
    DestroyWindow(dialog);
}

TEST(SystemNameTest, Utf8SequencesAreUtf8AndEveryByteOutsideOneIsWindows1252) {
    struct Case {
        const char* bytes;
        QString shown;
    };
    // U+FFFD, the mark Unicode provides for something that cannot be decoded.
    const QString replacement(QChar(0xFFFD));
    // Where a sequence is not valid UTF-8, its bytes are decoded one by one: E2 82 lacks its third
    // byte and becomes U+00E2 and U+201A. In F4 90 80 80 the second byte is undefined in the code
    // page and gives the replacement mark, and each 80 gives the euro sign. The literal ending in
    // 9D is split before its "b", because a hex escape takes in every hex digit that follows and
    // would swallow the letter.
    const std::vector<Case> cases = {
        {"M\xC3\xBCller", QString::fromUtf8("M\u00fcller")},
        {"M\xFCller", QString::fromUtf8("M\u00fcller")},
        {"M\xC3\xBCller\xFF mixed", QString::fromUtf8("M\u00fcller\u00ff mixed")},  // one stray byte
        {"\xC3\xBC\xFC", QString::fromUtf8("\u00fc\u00fc")},
        {"\xC3", QString::fromUtf8("\u00c3")},                                // a cut sequence
        {"\xE2\x82", QString::fromUtf8("\u00e2\u201a")},                      // cut after two bytes
        {"\xF0\x9F\x98\x80!", QString::fromUtf8("\U0001F600!")},              // beyond the BMP
        {"\xC0\xAF", QString::fromUtf8("\u00c0\u00af")},                      // an overlong form is no UTF-8
        {"\xED\xA0\x80", QString::fromUtf8("\u00ed\u00a0\u20ac")},            // nor a surrogate
        {"\xF4\x90\x80\x80", QString::fromUtf8("\u00f4\ufffd\u20ac\u20ac")},  // nor past U+10FFFF
        {"\xEF\xBB\xBFname", QChar(0xFEFF) + QStringLiteral("name")},         // a leading byte order mark stays
        {"\x80", QString::fromUtf8("\u20ac")},
        // The five bytes the code page leaves undefined show as the replacement mark, not as nothing.
        {"a\x81\x8D\x8F\x90\x9D"
         "b",
         "a" + replacement.repeated(5) + "b"},
        {"", QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::qt::DecodeSystemName(c.bytes), c.shown) << c.bytes;
    // Outside a name, text is Windows-1252 even where it would be valid UTF-8.
    EXPECT_EQ(platform::qt::DecodeWindowText("\xC3\xBC"), QString::fromUtf8("\u00c3\u00bc"));
}

}  // namespace
