// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/main_window_harness.h"

#include <cstdio>
#include <cstring>

#include "chart/chart_layout.h"
#include "data/database_index.h"
#include "data/pedigree_table.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "platform/user/window_input.h"
#include "resources/resource_table.h"
#include "shell/commands.h"
#include "shell/kinlook.h"
#include "shell/root_history.h"
#include "state/view_state.h"
#include "tests/support/message_pump.h"

namespace kinlook_test {

// Gives each test a main window on a headless session, starting from known globals, and turns
// recorded drawing into text. SetUp installs the session and resets the globals, which belong to
// the process and so outlive a single test; OpenMainWindow then creates, shows and paints the
// window. FreshLog empties the record, so that a later look at it covers just what was drawn
// since. A global added to the program's state needs a line in this reset, or the value from one
// test reaches the next.
void ResetProgramState() {
    iGenerations = 4;
    iPreviousGenerations = 4;
    iGenerationsAuto = 0;
    // Four generations take slots 1 to 15, since 2^4 - 1 = 15, so this goes with iGenerations
    // above.
    iMaxShownTafel = 15;
    TafelOneRIN = 1;
    CurrentDirectory[0] = '\0';
    iFocusTafel = 1;
    bFocusShown = 0;
    std::memset(TafelIndividual, 0, sizeof TafelIndividual);
    EmptyTafel();
    std::memset(rectHitArea, 0, sizeof rectHitArea);
    iWidth = 0;
    RootHistory = ROOT_HISTORY{};
    ForgetDatabaseIndex();
}

// The slot is cleared first, so fields not set here are zero, and a name too long for its field is
// cut. n is not checked and must be a valid index.
void PutPerson(int n, uint16_t rin, const char* surname, const char* given) {
    TAFEL_INDIVIDUAL& slot = TafelIndividual[n];
    std::memset(&slot, 0, sizeof slot);
    slot.RIN = rin;
    std::snprintf(slot.Surname, sizeof slot.Surname, "%s", surname);
    std::snprintf(slot.Given1, sizeof slot.Given1, "%s", given);
}

void MarkTableFilled() { iTafelFilledTo = TAFEL_LAST_SLOT; }

namespace {

std::string Color(uint32_t colorref) {
    // Room for the #, six hex digits and the ending zero: 255 gives #0000ff.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colorref));
    return text;
}

std::string Point(const platform::DevicePoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string Rect(const platform::DeviceRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// std::visit picks the overload by the kind of call, so a new kind of recorded call does not
// compile until it is handled here.
struct Describer {
    std::string operator()(const platform::RecordedFill& fill) const {
        return "fill " + Rect(fill.rect) + " " + Color(fill.colorref);
    }
    std::string operator()(const platform::RecordedLine& line) const {
        return "line " + Point(line.from) + " -> " + Point(line.to) + " w" + std::to_string(line.penWidth) + " " +
               Color(line.colorref);
    }
    std::string operator()(const platform::RecordedText& text) const {
        std::string out = "text '" + text.text + "' at " + Point(text.reference) + " align " +
                          std::to_string(text.align) + " " + Color(text.colorref);
        if (text.clip) out += " clip " + Rect(*text.clip);
        return out;
    }
};

}  // namespace

std::vector<std::string> Describe(const platform::DrawingRecord& log) {
    std::vector<std::string> lines;
    for (const auto& call : log.operations) lines.push_back(std::visit(Describer{}, call));
    return lines;
}

void MainWindowTest::SetUp() {
    RegisterResources(KinlookResources());
    session_ = platform::headless::Install();
    ResetProgramState();
}

void MainWindowTest::TearDown() {
    // The session goes first, while the resources are still registered.
    session_.reset();
    RegisterResources(nullptr);
}

HWND MainWindowTest::OpenMainWindow(int width, int height) {
    // A frame left to the system takes the whole of a screen this small.
    Windows().screenArea = platform::ScreenArea{0, 0, 640, 400, 1.0};
    // A later window of the same test is a later instance: the class is there already.
    hwnd_ = CreateMainWindow(1, classRegistered_ ? 1 : 0);
    EXPECT_NE(hwnd_, 0);
    classRegistered_ = true;
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    // The window has 640 by 400 from the screen area already; another size is reported as a resize
    // and painted again.
    if (width != 640 || height != 400) {
        platform::ReportResize(hwnd_, width, height);
        UpdateWindow(hwnd_);
    }
    return hwnd_;
}

platform::DrawingRecord& MainWindowTest::Log() { return *session_->surfaceLog(hwnd_); }

platform::DrawingRecord& MainWindowTest::FreshLog() {
    Log().operations.clear();
    return Log();
}

void MainWindowTest::Pump() { PumpScriptedInput(Windows()); }

void MainWindowTest::PaintNow() { Repaint(hwnd_); }

}  // namespace kinlook_test
