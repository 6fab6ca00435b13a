// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/app/install.h"

#include <memory>

#include "platform/qt/app/application.h"
#include "platform/qt/controls/control_backend.h"
#include "platform/qt/drawing/drawing_backend.h"
#include "platform/qt/windows/window_backend.h"

namespace platform::qt {
namespace {

void InstallBackends() {
    SetDrawingBackend(MakeQtDrawingBackend());
    SetWindowBackend(std::make_shared<QtWindowBackend>());
    SetControlBackend(std::make_shared<QtControlBackend>());
    // Uninstall frees windows and widgets through the three setters above, so it also serves as
    // the cleanup when the display is lost.
    SetDisplayLossCleanup(Uninstall);
}

}  // namespace

void Uninstall() {
    // The reverse of InstallBackends: the control back end works on the window back end's frames
    // and listens to focus changes, so it goes before them.
    SetControlBackend(nullptr);
    SetWindowBackend(nullptr);
    SetDrawingBackend(nullptr);
}

void Install() {
    // The application comes first: the control back end's constructor already connects to qApp.
    EnsureQtApplication();
    InstallBackends();
}

void Install(int& argc, char** argv) {
    EnsureQtApplication(argc, argv);
    InstallBackends();
}

}  // namespace platform::qt
