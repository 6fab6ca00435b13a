// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/testing/widgets.h"

#include "platform/dialogs/dialog_backend.h"
#include "platform/qt/controls/control_backend.h"
#include "platform/qt/windows/window_backend.h"

namespace platform::qt {

QtWindowFrame* FrameOf(HWND hwnd) {
    // The cast yields nullptr both for no back end and for one of another kind, so one test covers
    // both.
    const auto* backend = dynamic_cast<const QtWindowBackend*>(CurrentWindowBackend());
    return backend == nullptr ? nullptr : backend->frame(hwnd);
}

QWidget* ControlWidgetOf(HWND control) {
    // As in FrameOf, another back end's controls give nullptr rather than a wrongly typed widget.
    const auto* backend = dynamic_cast<const QtControlBackend*>(CurrentControlBackend());
    return backend == nullptr ? nullptr : backend->widget(control);
}

}  // namespace platform::qt
