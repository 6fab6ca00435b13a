// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resources as the window system reads them: the menu bar's structure, the
// templates and icons found by name.
#include "platform/user/resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/menu_model.h"
#include "resources/resource_table.h"
#include "tests/support/main_window_harness.h"

namespace kinlook_test {
namespace {

// One line per item: "title" for a popup, "-" for a separator, "id text" for a command.
std::vector<std::string> Outline(HMENU menu) {
    std::vector<std::string> lines;
    // The result is dereferenced without a check, so the caller must pass a handle that names an
    // existing menu.
    for (const platform::MenuItem& item : platform::LookUpMenu(menu)->items) {
        if (item.popup != 0) {
            lines.push_back(item.text);
            // Each level of recursion puts two more spaces before lines that deeper calls have
            // already indented, so an item two popups down would get four.
            for (const std::string& inner : Outline(item.popup)) lines.push_back("  " + inner);
        } else if ((item.flags & MF_SEPARATOR) != 0) {
            lines.push_back("-");
        } else {
            lines.push_back(std::to_string(item.id) + " " + item.text);
        }
        // This runs for popups and separators too: the resource itself must carry no marks. As an
        // EXPECT it lets the rest of the outline still be collected.
        EXPECT_EQ(item.flags & (MF_CHECKED | MF_GRAYED), 0u) << item.text;
    }
    return lines;
}

class ResourcesTest : public MainWindowTest {};

TEST_F(ResourcesTest, TheMainMenuHasItsFourPopupsInOrder) {
    const HMENU menu = platform::CreateMenuFromResource("mainmenu");  // names match without regard to case
    // Outline() dereferences the looked-up menu, so a failed load has to end the test here.
    ASSERT_NE(menu, 0);
    const std::vector<std::string> expected = {
        "&Project",
        "  10 &Open...",
        "  -",
        "  18 &About...",
        "  -",
        "  19 &Exit",
        "&GoTo",
        "  26 &Primary",
        "  -",
        "  21 &RIN",
        "  -",
        "  200 &Name...",
        "  201 &Family...",
        "  -",
        "  202 &Back",
        "  203 F&orward",
        "&Print",
        "  71 &Pedigree",
        "&Generations",
        "  101 &Auto",
        "  102 &2",
        "  103 &3",
        "  104 &4",
        "  105 &5",
        "  106 &6",
    };
    EXPECT_EQ(Outline(menu), expected);
    // The menu was never attached to a window, so the test releases it itself.
    platform::DestroyMenuTree(menu);
}

TEST_F(ResourcesTest, TheFourTemplatesAndThreeIconsAreFoundByName) {
    for (const char* name : {"OPEN", "GOTO_RIN", "ABOUT", "PRINT", "FIND_NAME", "FAMILY"}) {
        const DIALOG_RESOURCE* dialog = FindDialogResource(name);
        ASSERT_NE(dialog, nullptr) << name;
        EXPECT_STREQ(dialog->className, "bordlg");
    }
    // Dereferencing is possible without a check because the loop above has already asserted that
    // this name is found.
    EXPECT_EQ(FindDialogResource("OPEN")->items.size(), 12u);
    EXPECT_EQ(FindDialogResource("PRINT")->style, 0x90C80080u);
    for (const char* name : {"KinlookIcon", "DatabaseIcon", "PrinterIcon"}) {
        const ICON_RESOURCE* icon = FindIconResource(name);
        ASSERT_NE(icon, nullptr) << name;
        const std::string svg(icon->svg.begin(), icon->svg.end());
        // With position 0, rfind can match only at the very start, so even a leading space before
        // the tag would fail.
        EXPECT_EQ(svg.rfind("<svg", 0), 0u) << name;
        EXPECT_NE(svg.find("</svg>"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace kinlook_test
