// SPDX-License-Identifier: GPL-3.0-or-later
// After every paint, menu help, dialog and print job the platform holds exactly the DCs, pens,
// fonts, windows and menus it held before; and a long scripted session keeps them, and the heap,
// where they were.
#include "tests/hardening/live_objects.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "platform/gdi/drawing_backend.h"
#include "platform/user/user.h"
#include "print/print_job.h"
#include "shell/commands.h"
#include "state/view_state.h"
#include "tests/fixtures/description_input.h"
#include "tests/hardening/allocated_bytes.h"
#include "tests/hardening/bounded_backend.h"
#include "tests/hardening/headless_program.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture/full_pedigree.h"

namespace {

using hardening::CurrentLiveObjects;

class LiveObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hardening::ResetProgramState();
        kinlook_test::FillFromInput(kinlook_test::InputFromDescription(fixture::FullPedigree(2000)), tree_.dir("db"),
                                    15);
        program_ = std::make_unique<hardening::HeadlessProgram>(900, 600);
        hwnd_ = program_->mainWindow();
        platform::SetDrawingBackend(backend_);
        Repaint(hwnd_);
    }
    void TearDown() override {
        program_.reset();
        if (chdir("/") != 0) ADD_FAILURE() << "cannot leave the database directory";
    }

    // A click in the middle of the name band of slot n, as the last paint laid it out.
    void ClickSlot(int n) {
        const RECT& r = rectHitArea[n];
        program_->windows().click(hwnd_, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        program_->Pump();
    }
    // The menu command, then the scripted input of the dialog it opens.
    void Choose(
        WPARAM command, const std::function<void()>& dialogInput = [] {}) {
        // The command is queued ahead of the dialog's input because the script is consumed in
        // order; nothing runs until Pump.
        program_->windows().chooseMenuItem(hwnd_, command);
        dialogInput();
        program_->Pump();
    }

    TempDir tree_{TempDir::Access::WalkableByAll};
    // Shared with the platform, so a test can change printer settings between jobs and read the
    // last record.
    std::shared_ptr<hardening::BoundedDrawingBackend> backend_ = std::make_shared<hardening::BoundedDrawingBackend>();
    std::unique_ptr<hardening::HeadlessProgram> program_;
    HWND hwnd_ = 0;
};

TEST_F(LiveObjectsTest, EachPaintMenuHelpDialogAndPrintJobGivesBackWhatItTook) {
    const hardening::LiveObjects before = CurrentLiveObjects();
    ASSERT_EQ(before.windows, 1u);
    ASSERT_EQ(before.gdi.dcs, 0u);
    auto& dialogs = program_->dialogs();
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"a paint", [&] { Repaint(hwnd_); }},
        {"six generations", [&] { Choose(kCmdGenerations6); }},
        {"automatic generations", [&] { Choose(kCmdGenerationsAuto); }},
        {"a click", [&] { ClickSlot(2); }},
        {"menu help",
         [&] {
             program_->windows().highlightPopup(hwnd_, "Project");
             for (WPARAM id : {kCmdOpen, kCmdPrint, kCmdGenerations2}) program_->windows().highlightMenuItem(hwnd_, id);
             program_->windows().closeMenu(hwnd_);
             program_->Pump();
         }},
        {"the About box", [&] { Choose(kCmdAbout, [&] { dialogs.pressKey(VK_ESCAPE); }); }},
        {"Open cancelled", [&] { Choose(kCmdOpen, [&] { dialogs.pressKey(VK_ESCAPE); }); }},
        {"Open", [&] { Choose(kCmdOpen, [&] { dialogs.pressButton(IDOK); }); }},
        {"Go to RIN (enabled by Open)",
         [&] {
             Choose(kCmdGoToRIN, [&] {
                 dialogs.type(101, "17");
                 dialogs.pressButton(IDOK);
             });
         }},
        {"Go to RIN cancelled", [&] { Choose(kCmdGoToRIN, [&] { dialogs.pressButton(IDCANCEL); }); }},
        {"a print job", [&] { EXPECT_EQ(PrintPedigree(hwnd_), 0); }},
        {"a cancelled print job",
         [&] {
             backend_->printerSettings.keepGoingCalls = 3;
             dialogs.pressButton(IDCANCEL);  // delivered while the page spools
             EXPECT_EQ(PrintPedigree(hwnd_), 1);
             backend_->printerSettings.keepGoingCalls = 1;
         }},
        {"a refused print job",
         [&] {
             backend_->printerSettings.startDocResult = -1;
             dialogs.pressButton(IDNO);  // the box that tells of the failure
             EXPECT_EQ(PrintPedigree(hwnd_), 1);
             backend_->printerSettings.startDocResult = 1;
         }},
        {"no printer",
         [&] {
             backend_->defaultPrinterValue.reset();
             dialogs.pressKey(VK_ESCAPE);  // the box that tells of the failure
             EXPECT_EQ(PrintPedigree(hwnd_), 1);
             backend_->defaultPrinterValue = "Printer,fake,LPT1:";
         }},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(program_->windows().pendingSteps(), 0u) << step.what;
        EXPECT_EQ(CurrentLiveObjects(), before) << step.what;
    }
    EXPECT_EQ(TafelOneRIN, 17);  // the dialogs did run
    EXPECT_EQ(backend_->printersOpened, 3);
    EXPECT_FALSE(backend_->lastJob->abandoned);
}

TEST_F(LiveObjectsTest, AThousandClicksAndAHundredPrintJobsLeaveNothingBehind) {
    const hardening::LiveObjects before = CurrentLiveObjects();
    auto session = [&](int clicks) {
        for (int click = 1; click <= clicks; ++click) {
            const int slot = 2 + click % 14;
            const uint16_t ancestor = TafelIndividual[slot].RIN;  // never 0: everyone has both parents
            ClickSlot(slot);
            ASSERT_EQ(TafelOneRIN, ancestor);
            ASSERT_EQ(TafelIndividual[1].RIN, ancestor);
            if (click % 10 == 0) {
                ASSERT_EQ(PrintPedigree(hwnd_), 0);
            }
            program_->session().surfaceLog(hwnd_)->operations.clear();
        }
    };
    session(100);  // warm-up: every buffer the run needs is in place
    const size_t warm = hardening::AllocatedBytes();
    const int jobsBefore = backend_->printersOpened;
    session(1000);
    const size_t after = hardening::AllocatedBytes();
    EXPECT_EQ(backend_->printersOpened - jobsBefore, 100);
    EXPECT_EQ(CurrentLiveObjects(), before);
    // Generous: a leak of one small record per click or per job would pass it.
    EXPECT_LT(after, warm + 256 * 1024) << "from " << warm << " to " << after << " bytes";
    RecordProperty("heap_growth_bytes", std::to_string(static_cast<long long>(after) - static_cast<long long>(warm)));
}

}  // namespace
