// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt menu bar from real key presses and pointer moves: titles that share a mnemonic open by
// the classic rule, F10 activates the bar, and the highlight reported to the core follows what is
// highlighted (items, greyed items, separators, nothing).
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/testing/widgets.h"
#include "platform/user/menu_model.h"
#include "tests/platform/qt/window_fixture.h"

namespace {

using platform::qt::FrameOf;

// Two pairs of titles that share a mnemonic, a greyed pair of items, separators.
constexpr std::array<MENU_ENTRY, 12> kKeysMenuEntries = {{
    {MF_POPUP, 0, "&Project"},
    {0, 10, "&Open..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_END, 19, "&Exit"},
    {MF_POPUP, 0, "&GoTo"},
    {MF_GRAYED, 26, "&Primary"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_GRAYED | MF_END, 21, "&RIN"},
    {MF_POPUP, 0, "&Print"},
    {MF_END, 71, "&Pedigree"},
    {MF_POPUP | MF_END, 0, "&Generations"},
    {MF_END, 101, "&Auto"},
}};
constexpr std::array<MENU_RESOURCE, 1> kKeysMenus = {{{"QtMenu", kKeysMenuEntries}}};
const RESOURCE_TABLE kKeysResources{kKeysMenus, {}, kQtTestIcons};

constexpr uint16_t kMenuClosed = 0xFFFF;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
constexpr Key Alt(Qt::Key key) { return {key, Qt::AltModifier}; }

struct Step {
    Key key;
    const char* popup;  // the title whose popup is open after the key, "" for none
    const char* bar;    // the title the bar highlights, "" for none
};

class QtMenuKeysTest : public QtWindowTest {
protected:
    void SetUp() override {
        QtWindowTest::SetUp();
        RegisterResources(&kKeysResources);
        hwnd_ = MakeShownWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), FrameOf(hwnd_));
    }

    QMenuBar* bar() const { return FrameOf(hwnd_)->menuBar(); }

    // Where a key goes: the open popup, else the widget with the focus.
    static QWidget* KeyTarget() {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : QApplication::activeWindow();
    }

    static void Press(Key key) {
        QTest::keyClick(KeyTarget(), key.key, key.modifiers);
        QCoreApplication::processEvents();
    }

    static std::string Label(const QAction* action) {
        return action == nullptr ? std::string() : platform::MenuLabel(action->text().toStdString());
    }
    static std::string OpenPopup() {
        const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return popup == nullptr ? std::string() : Label(popup->menuAction());
    }

    // Runs the steps from a closed menu, then closes it again.
    void Run(const std::vector<Step>& steps) {
        ASSERT_EQ(OpenPopup(), "");
        int index = 0;
        for (const Step& step : steps) {
            Press(step.key);
            EXPECT_EQ(OpenPopup(), step.popup) << "step " << index;
            EXPECT_EQ(Label(bar()->activeAction()), step.bar) << "step " << index;
            ++index;
        }
        CloseMenu();
    }

    void CloseMenu() {
        for (int escapes = 0; escapes < 3 && (OpenPopup() != "" || bar()->hasFocus()); ++escapes)
            Press({Qt::Key_Escape});
        DispatchQueuedMessages();
        ClearMessageLog();
    }

    // The WM_MENUSELECT messages since the last call, as "id", "sep", "title" or "closed"; a
    // repeat of the one before draws the same status box and is left out.
    std::vector<std::string> TakeHighlights() {
        std::vector<std::string> seen;
        DispatchQueuedMessages();
        for (const LoggedMessage& m : TakeLogged({WM_MENUSELECT})) {
            const UINT flags = LOWORD(static_cast<DWORD>(m.lParam));
            if (flags == kMenuClosed) seen.push_back("closed");
            else if ((flags & MF_POPUP) != 0) seen.push_back("title");
            else if ((flags & MF_SEPARATOR) != 0) seen.push_back("sep");
            else seen.push_back(std::to_string(m.wParam) + ((flags & MF_GRAYED) != 0 ? " grey" : ""));
            if (seen.size() > 1 && seen.back() == seen[seen.size() - 2]) seen.pop_back();
        }
        return seen;
    }

    HWND hwnd_ = 0;
};

TEST_F(QtMenuKeysTest, KeySequencesOpenTitlesByTheClassicRule) {
    const std::vector<std::vector<Step>> sequences = {
        // From a closed bar Alt+P always opens the first title with P, however often.
        {{Alt(Qt::Key_P), "Project", "Project"}, {{Qt::Key_Escape}, "", "Project"}, {{Qt::Key_Escape}, "", ""}},
        {{Alt(Qt::Key_P), "Project", "Project"}},
        // While the menu is open, the letter again moves on to the next title with it, and round.
        {{Alt(Qt::Key_P), "Project", "Project"},
         {Alt(Qt::Key_P), "Print", "Print"},
         {Alt(Qt::Key_P), "Project", "Project"}},
        {{Alt(Qt::Key_P), "Project", "Project"}, {{Qt::Key_P}, "Print", "Print"}},
        {{Alt(Qt::Key_G), "GoTo", "GoTo"}, {{Qt::Key_G}, "Generations", "Generations"}, {{Qt::Key_G}, "GoTo", "GoTo"}},
        // A letter of an item of the open popup is the item's: R highlights the greyed RIN.
        {{Alt(Qt::Key_G), "GoTo", "GoTo"}, {{Qt::Key_R}, "GoTo", "GoTo"}},
        // Escape leaves the title highlighted; the letter then moves on from it.
        {{Alt(Qt::Key_P), "Project", "Project"}, {{Qt::Key_Escape}, "", "Project"}, {{Qt::Key_P}, "Print", "Print"}},
        // F10 activates the bar on its first title; a letter then opens the first title with it.
        {{{Qt::Key_F10}, "", "Project"}, {{Qt::Key_P}, "Project", "Project"}},
        {{{Qt::Key_F10}, "", "Project"}, {{Qt::Key_G}, "GoTo", "GoTo"}, {{Qt::Key_G}, "Generations", "Generations"}},
        {{{Qt::Key_F10}, "", "Project"}, {{Qt::Key_F10}, "", ""}},
        // A lone Alt does what F10 does; a letter no title has changes nothing.
        {{{Qt::Key_Alt}, "", "Project"}, {{Qt::Key_X}, "", "Project"}, {Alt(Qt::Key_P), "Project", "Project"}},
        {{Alt(Qt::Key_X), "", ""}},
        // In an open menu Alt goes down with the letter; let go alone, it ends the menu.
        {{Alt(Qt::Key_P), "Project", "Project"}, {{Qt::Key_Alt}, "", ""}},
    };
    for (const std::vector<Step>& steps : sequences) {
        SCOPED_TRACE(testing::Message() << "sequence " << (&steps - sequences.data()));
        Run(steps);
    }
}

TEST_F(QtMenuKeysTest, AltPThenOChoosesOpenEveryTime) {
    for (int round = 0; round < 3; ++round) {
        Press(Alt(Qt::Key_P));
        Press({Qt::Key_O});
        EXPECT_EQ(OpenPopup(), "");
        SCOPED_TRACE(testing::Message() << "round " << round);
        DispatchQueuedMessages();
        ExpectSequence({{WM_COMMAND, 10}});
    }
}

TEST_F(QtMenuKeysTest, GreyedItemsAreHighlightedWithTheirIdButNeverChosen) {
    Press(Alt(Qt::Key_G));  // opens on the greyed Primary
    Press({Qt::Key_Down});  // over the separator to the greyed RIN
    Press({Qt::Key_Return});
    Press({Qt::Key_Up});
    EXPECT_EQ(TakeHighlights(), (std::vector<std::string>{"title", "26 grey", "21 grey", "26 grey"}));
    EXPECT_EQ(OpenPopup(), "GoTo");
    DispatchQueuedMessages();
    ExpectNone({WM_COMMAND});
}

// A greyed item reached by keyboard shows the highlight bar, its text greyed on it; the item left
// has no bar.
TEST_F(QtMenuKeysTest, AGreyedItemReachedByKeyboardShowsTheHighlightBarWithGreyedText) {
    Press(Alt(Qt::Key_G));
    Press({Qt::Key_Down});
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->activeAction(), popup->actions()[2]);
    const QImage shown = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown.devicePixelRatio();
    const QColor bar = popup->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor text = popup->palette().color(QPalette::Active, QPalette::HighlightedText);
    const auto count = [&](QRect area, const QColor& colour) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shown.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio)) == colour) ++n;
        return n;
    };
    const QRect rin = popup->actionGeometry(popup->actions()[2]);
    const QRect primary = popup->actionGeometry(popup->actions()[0]);
    EXPECT_GT(count(rin, bar), rin.width() * rin.height() / 2);
    EXPECT_EQ(count(rin, text), 0);  // greyed, not the enabled item's highlighted text
    EXPECT_EQ(count(primary, bar), 0);
    CloseMenu();
}

TEST_F(QtMenuKeysTest, AClickOnAGreyedItemHighlightsItAndChoosesNothing) {
    Press(Alt(Qt::Key_G));
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    const QPoint rin = popup->actionGeometry(popup->actions()[2]).center();
    TakeHighlights();
    QTest::mouseMove(popup, rin);
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, rin);
    QCoreApplication::processEvents();
    const std::vector<std::string> seen = TakeHighlights();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "21 grey");
    DispatchQueuedMessages();
    ExpectNone({WM_COMMAND});
}

TEST_F(QtMenuKeysTest, ThePointerOnASeparatorOrOutsideThePopupHighlightsNothing) {
    Press(Alt(Qt::Key_P));
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    const QList<QAction*> items = popup->actions();
    const auto moveTo = [popup](const QAction* action) {
        const QPointF at = popup->actionGeometry(const_cast<QAction*>(action)).center();
        QMouseEvent move(QEvent::MouseMove, at, popup->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &move);
    };
    TakeHighlights();
    moveTo(items[1]);  // the separator
    moveTo(items[1]);  // resting there says it once
    moveTo(items[2]);  // Exit
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(popup, &leave);
    moveTo(items[0]);  // back on Open
    EXPECT_EQ(TakeHighlights(), (std::vector<std::string>{"sep", "19", "title", "10"}));
    EXPECT_EQ(OpenPopup(), "Project");
}

}  // namespace
