// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/display_texts.h"

#include <memory>

#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing_backend.h"
#include "platform/gdi/gdi.h"
#include "text/display_vars.h"
#include "tools/kinlook_export/toolkit.h"

namespace {

void FillAll(HDC hdc, int16_t width, int16_t maxShownTafel) {
    for (int16_t j = 1; j <= maxShownTafel; j++) UPDATEDISPLAYVARS(hdc, width, 1, j);
}

}  // namespace

std::string FillDisplayTexts(int16_t width, int16_t maxShownTafel) {
    // No text is 65535 pixels wide: the unfitted texts need nothing to measure on.
    if (width < 0) {
        FillAll(0, -1, maxShownTafel);
        return {};
    }
    if (!InstallToolkitDrawing()) return kNoToolkitError;
    // A DC on a window image carries the screen's default font, as the chart's paint DC does.
    const std::unique_ptr<platform::Surface> surface = platform::CurrentDrawingBackend()->createImageSurface(1, 1, 1.0);
    const HDC hdc = surface ? platform::CreateSurfaceDC(*surface) : 0;
    if (hdc == 0) return "cannot measure in the screen font";
    FillAll(hdc, width, maxShownTafel);
    DeleteDC(hdc);
    return {};
}
