// SPDX-License-Identifier: GPL-3.0-or-later
// Screen readers call each field and list of the program's dialogs by its label, wherever the label
// stands in the template; the labelling rule itself over a small template; the drives in words.
#include "platform/dialogs/control_names.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/dialog_procs.h"
#include "platform/dialogs/dir_list.h"
#include "platform/user/resources.h"
#include "tests/dialogs/program_dialog_fixture.h"

namespace {

class ControlNamesTest : public ProgramDialogTest {};

TEST_F(ControlNamesTest, TheOpenDialogsFieldAndListsAreNamedByTheirLabels) {
    windows().then([&] {
        EXPECT_EQ(Shown(201).accessibleName, "Directory");
        EXPECT_EQ(Shown(200).accessibleName, "Data Files");
        EXPECT_EQ(Shown(202).accessibleName, "Directories");
        EXPECT_EQ(Shown(204).accessibleName, "");  // the labels themselves read as their text
    });
    dialogs().pressKey(VK_ESCAPE);
    EXPECT_EQ(DialogBox(0, "OPEN", mainWindow(), OPENDLGPROC), 0);
}

TEST_F(ControlNamesTest, TheGoToRINFieldIsNamedRIN) {
    windows().then([&] { EXPECT_EQ(Shown(101).accessibleName, "RIN"); });
    dialogs().pressKey(VK_ESCAPE);
    EXPECT_EQ(DialogBox(0, "GOTO_RIN", mainWindow(), GOTORINDLGPROC), 0);
}

// Every field and list of every template of the program has a name.
TEST_F(ControlNamesTest, EveryFieldAndListOfTheProgramsTemplatesIsNamed) {
    struct Expected {
        const char* dialog;
        std::vector<std::string> names;  // of the fields and lists, in template order
    };
    const Expected expected[] = {
        {"OPEN", {"Directory", "Data Files", "Directories"}},
        {"GOTO_RIN", {"RIN"}},
        {"FIND_NAME", {"Name", "Persons"}},
        {"FAMILY", {"Family"}},
    };
    for (const Expected& e : expected) {
        const DIALOG_RESOURCE* dialog = FindDialogResource(e.dialog);
        ASSERT_NE(dialog, nullptr) << e.dialog;
        const std::vector<std::string> names = platform::ControlNames(dialog->items);
        std::vector<std::string> named;
        for (size_t i = 0; i < dialog->items.size(); ++i) {
            const std::string kind = dialog->items[i].className;
            if (kind == "edit" || kind == "listbox") named.push_back(names[i]);
        }
        EXPECT_EQ(named, e.names) << e.dialog;
    }
}

constexpr DWORD kChild = 0x50000000;

TEST(ControlNames, ALabelLeftOnTheLineOrAboveAcrossTheColumnsTheNearestWins) {
    const DIALOG_ITEM items[] = {
        {"edit", "", 1, 50, 10, 60, 12, kChild},                // 0: "&Surname:" on its left
        {"static", "&Surname:", 2, 10, 12, 38, 8, kChild},      // 1
        {"listbox", "", 3, 10, 40, 100, 50, kChild},            // 2: "Matches" just above, "Far" farther
        {"static", "Far away:", 4, 10, 14 + 8, 60, 8, kChild},  // 3: 10 units above the list
        {"static", "Matches", 5, 10, 31, 60, 8, kChild},        // 4: 1 unit above the list
        {"edit", "", 6, 150, 100, 30, 12, kChild},              // 5: no label near it
        {"listbox", "", 7, 150, 10, 30, 40, kChild, "People"},  // 6: named by the template
        {"BorBtn", "Button", 1, 10, 120, 32, 20, kChild},       // 7: not named here
    };
    const std::vector<std::string> names = platform::ControlNames(items);
    EXPECT_EQ(names, (std::vector<std::string>{"Surname", "", "Matches", "", "", "", "People", ""}));
}

TEST(ControlNames, LabelsLoseTheirMarksAndClosingColon) {
    EXPECT_EQ(platform::LabelAsName("&RIN:"), "RIN");
    EXPECT_EQ(platform::LabelAsName("Smith && Sons :"), "Smith & Sons");
    EXPECT_EQ(platform::LabelAsName(nullptr), "");
}

TEST(SpokenEntry, TheDrivesAndTheParentReadAsWords) {
    EXPECT_EQ(platform::SpokenEntry("[-/-]"), "drive /");
    EXPECT_EQ(platform::SpokenEntry("[-~-]"), "home drive");
    EXPECT_EQ(platform::SpokenEntry("[..]"), "parent directory");
    EXPECT_EQ(platform::SpokenEntry("[sub]"), "[sub]");
    EXPECT_EQ(platform::SpokenEntry("INDIV2.DAT"), "INDIV2.DAT");
}

}  // namespace
