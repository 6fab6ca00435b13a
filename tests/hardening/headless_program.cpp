#include "tests/hardening/headless_program.h"

#include <cstring>

#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "platform/user.h"
#include "platform/window_input.h"
#include "resources/resource_table.h"
#include "shell/kinlook.h"
#include "shell/view_state.h"

namespace hardening {

void ResetProgramState() {
    iGenerations = 4;
    iPreviousGenerations = 4;
    iGenerationsAuto = 0;
    iMaxShownTafel = 15;
    TafelOneRIN = 1;
    CurrentDirectory[0] = '\0';
    std::memset(TafelIndividual, 0, sizeof TafelIndividual);
    EmptyTafel();
    std::memset(rectHitArea, 0, sizeof rectHitArea);
    iWidth = 0;
}

HeadlessProgram::HeadlessProgram(int width, int height)
    : session_(platform::headless::Install()),
      dialogSession_(std::make_unique<platform::headless::HeadlessDialogSession>(session_->windows())) {
    RegisterResources(KinlookResources());
    hwnd_ = CreateMainWindow(1, 0);
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    if (width >= 0 && height >= 0) {
        platform::ReportResize(hwnd_, width, height);
        UpdateWindow(hwnd_);
    }
}

HeadlessProgram::~HeadlessProgram() {
    dialogSession_.reset();
    session_.reset();
    RegisterResources(nullptr);
}

void HeadlessProgram::Pump() {
    MSG msg;
    for (;;) {
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        } else if (windows().pendingSteps() == 0) {
            return;
        }
    }
}

}  // namespace hardening
