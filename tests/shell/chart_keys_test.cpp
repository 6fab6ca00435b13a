// SPDX-License-Identifier: GPL-3.0-or-later
// The chart from the keyboard over a six-generation chart with empty slots: the keys move the focused
// slot, make its person the root, copy it, and mark it; nothing while a dialog is up.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "platform/headless/dialog_backend.h"
#include "platform/user/user.h"
#include "platform/user/window_input.h"
#include "shell/commands.h"
#include "state/view_state.h"
#include "tests/fixtures/family_database.h"
#include "tests/support/main_window_harness.h"
#include "tests/support/temp_dir.h"

namespace kinlook_test {
namespace {

struct Key {
    WPARAM virtualKey;
    unsigned modifiers = 0;
};

const Key R{VK_RIGHT};
const Key M{VK_RIGHT, platform::kModifierShift};  // to the mother
const Key L{VK_LEFT};
const Key U{VK_UP};
const Key D{VK_DOWN};
const Key H{VK_HOME};
const Key Enter{VK_RETURN};
const Key Space{VK_SPACE};

class ChartKeysTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        UseDatabase(WriteFamilyDatabase(scratch_.dir("family")));
        OpenMainWindow();
        StartHistory(hwnd_);                     // as Open does
        SendMessage(hwnd_, WM_COMMAND, 106, 0);  // six generations
        FreshLog();
    }

    void Press(std::initializer_list<Key> keys) { Press(std::vector<Key>(keys)); }
    void Press(const std::vector<Key>& keys) {
        for (const Key& key : keys) Windows().pressKey(hwnd_, key.virtualKey, key.modifiers);
        Pump();
    }

    // The dotted mark's dots, as the paint drew them last: one-pixel black fills.
    std::vector<platform::DeviceRect> FocusDots() {
        std::vector<platform::DeviceRect> dots;
        for (const auto& fill : platform::Fills(Log()))
            if (fill.rect.right == fill.rect.left + 1 && fill.rect.bottom == fill.rect.top + 1 && fill.colorref == 0)
                dots.push_back(fill.rect);
        return dots;
    }

    TempDir scratch_;
};

// Filled slots of the fixture: 1-11, 16, 17, 20-23, 32, 33; 12-15, 18, 19, 24-31 and 34-63 are empty.
struct KeyCase {
    const char* what;
    std::vector<Key> keys;
    int focus;
    uint16_t root;
};

const KeyCase kKeyCases[] = {
    {"no key", {}, 1, 1},
    {"Right: the father", {R}, 2, 1},
    {"Shift+Right: the mother", {M}, 3, 1},
    {"up the fathers' line to the sixth generation", {R, R, R, R, R}, 32, 1},
    {"beyond the sixth generation nothing is shown", {R, R, R, R, R, R, M}, 32, 1},
    {"to an empty slot (12) nothing moves", {M, R, R}, 6, 1},
    {"Left: the child", {R, M, L}, 2, 1},
    {"Left from the root", {L}, 1, 1},
    {"Down: the next person of the column", {R, R, D, D, D}, 7, 1},
    {"Down past the column's last person", {R, R, D, D, D, D}, 7, 1},
    {"Down skips empty slots (18, 19)", {R, R, R, R, D, D}, 20, 1},
    {"Up skips empty slots", {R, R, R, R, D, D, U}, 17, 1},
    {"Up past the column's first person", {R, U}, 2, 1},
    {"Home: the root", {R, R, M, H}, 1, 1},
    {"Return: the focused person becomes the root, the focus the root", {R, M, Enter}, 1, 5},
    {"Space as Return", {R, R, M, Space}, 1, 9},
    {"Return on the root does nothing", {Enter}, 1, 1},
    {"Ctrl+Right does nothing", {R, Key{VK_RIGHT, platform::kModifierControl}}, 2, 1},
    {"after a new root the keys walk its chart", {R, M, Enter, R, R}, 4, 5},
    {"Backspace after Return: the root before, the focus on it", {R, M, Enter, R, Key{VK_BACK}}, 1, 1},
    {"Alt+Left goes back, not to the child", {R, Enter, Key{VK_LEFT, platform::kModifierAlt}}, 1, 1},
    {"Alt+Right goes forward again", {R, Enter, Key{VK_BACK}, Key{VK_RIGHT, platform::kModifierAlt}}, 1, 2},
};

TEST_F(ChartKeysTest, KeySequencesMoveTheFocusAndChangeTheRoot) {
    for (const KeyCase& c : kKeyCases) {
        SendMessage(hwnd_, WM_COMMAND, 26, 0);  // Primary: root 1, focus on it
        ASSERT_EQ(iFocusTafel, 1) << c.what;
        Press(c.keys);
        EXPECT_EQ(iFocusTafel, c.focus) << c.what;
        EXPECT_EQ(TafelOneRIN, c.root) << c.what;
        EXPECT_EQ(TafelIndividual[1].RIN, c.root) << c.what;
    }
}

TEST_F(ChartKeysTest, TheMarkIsDrawnAroundTheFocusedBandOnlyOnceAKeyWasPressed) {
    PaintNow();
    EXPECT_TRUE(FocusDots().empty());
    FreshLog();
    Press({Key{VK_HOME}});  // shows the mark where the focus is
    ASSERT_FALSE(FocusDots().empty());
    FreshLog();
    Press({R});
    const std::vector<platform::DeviceRect> dots = FocusDots();
    ASSERT_FALSE(dots.empty());
    // Every dot lies on the edge of slot 2's band, and the band's four corners are dotted or next to a dot.
    const RECT band = rectHitArea[2];
    for (const platform::DeviceRect& dot : dots) {
        const bool onEdge =
            dot.left == band.left || dot.left == band.right - 1 || dot.top == band.top || dot.top == band.bottom - 1;
        const bool inside =
            dot.left >= band.left && dot.left < band.right && dot.top >= band.top && dot.top < band.bottom;
        EXPECT_TRUE(onEdge && inside) << dot.left << "," << dot.top;
    }
    const int width = band.right - band.left;
    const int height = band.bottom - band.top;
    EXPECT_EQ(static_cast<int>(dots.size()), width + height - 2);  // every other pixel of the outline
    // A click moves the root; the focus goes back to it, still marked.
    FreshLog();
    Windows().click(hwnd_, 150, 120);  // slot 2's band: columns are 105 px wide
    Pump();
    EXPECT_EQ(TafelOneRIN, 2);
    EXPECT_EQ(iFocusTafel, 1);
    for (const platform::DeviceRect& dot : FocusDots())
        EXPECT_TRUE(dot.left >= rectHitArea[1].left && dot.left < rectHitArea[1].right) << dot.left;
}

TEST_F(ChartKeysTest, ASmallerChartHandsTheFocusToTheShownDescendant) {
    Press({R, R, R, R, R});
    ASSERT_EQ(iFocusTafel, 32);
    SendMessage(hwnd_, WM_COMMAND, 103, 0);  // three generations: slots 1 to 7
    EXPECT_EQ(iFocusTafel, 4);
}

TEST_F(ChartKeysTest, CtrlCCopiesTheFocusedPersonAsOneLineOfWholeTexts) {
    const Key copy{'C', platform::kModifierControl};
    Press({copy});
    EXPECT_EQ(Windows().clipboardText(), "Anna ROOT, RIN 1, b. 3 Apr 1950 Ulm");
    Press({R, copy});
    EXPECT_EQ(Windows().clipboardText(), "Bert FATHER, RIN 2");
    // C without Ctrl copies nothing.
    Press({M, Key{'C'}});
    EXPECT_EQ(Windows().clipboardText(), "Bert FATHER, RIN 2");
}

TEST_F(ChartKeysTest, KeysDoNothingWhileADialogIsUp) {
    platform::headless::HeadlessDialogSession dialogs(Windows());
    Press({R});
    ASSERT_EQ(iFocusTafel, 2);
    // While the Go-to-RIN dialog is up, keys meant for the chart reach nothing; then Cancel.
    Windows().pressKey(hwnd_, VK_RIGHT);
    Windows().pressKey(hwnd_, VK_RETURN);
    dialogs.dialogs().pressButton(2);
    SendMessage(hwnd_, WM_COMMAND, 21, 0);
    Pump();
    EXPECT_EQ(iFocusTafel, 2);
    EXPECT_EQ(TafelOneRIN, 1);
}

}  // namespace
}  // namespace kinlook_test
