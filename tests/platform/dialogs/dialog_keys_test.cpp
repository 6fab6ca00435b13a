// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dialog_keys.h"

#include <gtest/gtest.h>

#include <vector>

using platform::DialogControl;

namespace {
// The Go-to-RIN dialog: field 101, label 102, shades, OK and Cancel.
std::vector<DialogControl> GotoRinControls() {
    // A row starts with the window handle and the command id. The first flag marks a tab stop: 10,
    // 13 and 14 have it, the label and the shade do not. The fourth marks a push button, and the
    // last a default button, which no row here has.
    return {
        {10, 101, true, true, true, false, false},  {11, 102, false, true, true, false, false},
        {12, 103, false, true, true, false, false}, {13, 1, true, true, true, true, false},
        {14, 2, true, true, true, true, false},
    };
}
}  // namespace

TEST(DialogKeys, TabCyclesThroughTabStopsBothWays) {
    const auto controls = GotoRinControls();
    EXPECT_EQ(platform::FirstTabStop(controls), 10);
    // Going forward from 10 passes over 11 and 12, which are no tab stops, and arrives at OK.
    EXPECT_EQ(platform::NextTabStop(controls, 10, false), 13);
    EXPECT_EQ(platform::NextTabStop(controls, 13, false), 14);
    // Past the last tab stop the search wraps round to the first, and backwards from the first to
    // the last.
    EXPECT_EQ(platform::NextTabStop(controls, 14, false), 10);
    EXPECT_EQ(platform::NextTabStop(controls, 10, true), 14);
    EXPECT_EQ(platform::NextTabStop(controls, 13, true), 10);
    EXPECT_EQ(platform::NextTabStop(controls, 0, false), 10);  // from outside: the first
    EXPECT_EQ(platform::NextTabStop(controls, 0, true), 14);   // ... or the last
}

TEST(DialogKeys, TabSkipsDisabledControls) {
    auto controls = GotoRinControls();
    controls[3].enabled = false;  // OK disabled
    EXPECT_EQ(platform::NextTabStop(controls, 10, false), 14);
    // 0 means that there is nowhere to go: the list is empty, or its one control is not a tab
    // stop.
    EXPECT_EQ(platform::NextTabStop(std::vector<DialogControl>{}, 0, false), 0);
    EXPECT_EQ(platform::NextTabStop(std::vector<DialogControl>{{5, 7, false}}, 5, false), 0);
}

TEST(DialogKeys, EnterGivesTheDefaultCommandOnlyWhileItsButtonIsEnabled) {
    auto controls = GotoRinControls();
    EXPECT_EQ(platform::EnterCommand(controls, 10), std::optional<uint16_t>(IDOK));
    controls[3].enabled = false;
    // A disabled OK button gives no command at all; the search does not fall back to IDOK or to
    // another button.
    EXPECT_EQ(platform::EnterCommand(controls, 10), std::nullopt);
    // A focused push button gives its own command.
    EXPECT_EQ(platform::EnterCommand(controls, 14), std::optional<uint16_t>(IDCANCEL));
}

// A missing OK button differs from a disabled one: without a button of that id there is nothing
// that could forbid the command, so IDOK is given.
TEST(DialogKeys, WithoutAnOkButtonEnterStillGivesIdOk) {
    // The printing dialog has only its Cancel button (id 2); with the focus elsewhere Enter gives 1.
    const std::vector<DialogControl> controls = {{20, 102, false}, {21, 2, true, true, true, true, false}};
    EXPECT_EQ(platform::EnterCommand(controls, 0), std::optional<uint16_t>(IDOK));
    EXPECT_EQ(platform::EnterCommand(controls, 21), std::optional<uint16_t>(IDCANCEL));
}

// The flagged button wins over the one with the id of OK, so the default is 7 and not 1, and Enter
// without a focused button follows it.
TEST(DialogKeys, ADefPushButtonIsTheDefault) {
    const std::vector<DialogControl> controls = {{30, 7, true, true, true, true, true},
                                                 {31, 1, true, true, true, true}};
    EXPECT_EQ(platform::DefaultCommandId(controls), 7);
    EXPECT_EQ(platform::EnterCommand(controls, 0), std::optional<uint16_t>(7));
}
