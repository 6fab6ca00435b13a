// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/install.h"

#include <memory>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_control_backend.h"
#include "platform/qt/qt_drawing_backend.h"
#include "platform/qt/qt_window_backend.h"

namespace platform::qt {
namespace {

void InstallBackends() {
    SetDrawingBackend(MakeQtDrawingBackend());
    SetWindowBackend(std::make_shared<QtWindowBackend>());
    SetControlBackend(std::make_shared<QtControlBackend>());
    // Comes last, so that the registered cleanup, run when the display is lost, finds every back
    // end already installed.
    SetDisplayLossCleanup(Uninstall);
}

}  // namespace

void Uninstall() {
    // Takes the back ends away in the reverse order of InstallBackends, drawing last.
    SetControlBackend(nullptr);
    SetWindowBackend(nullptr);
    SetDrawingBackend(nullptr);
}

void Install() {
    // Qt needs its application object before any widget can be made, so this precedes the back
    // ends.
    EnsureQtApplication();
    InstallBackends();
}

void Install(int& argc, char** argv) {
    EnsureQtApplication(argc, argv);
    InstallBackends();
}

}  // namespace platform::qt
