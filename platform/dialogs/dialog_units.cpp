// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dialog_units.h"

#include "platform/gdi/drawing_backend.h"

namespace platform {
namespace {

// The headless figures, used when no drawing back end is installed.
constexpr DialogBaseUnits kFallbackUnits{8, 16};
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

DialogBaseUnits SystemDialogBaseUnits() {
    DrawingBackend* backend = CurrentDrawingBackend();
    if (backend == nullptr) return kFallbackUnits;
    const std::unique_ptr<Surface> surface = backend->createImageSurface(1, 1, 1.0);
    if (!surface) return kFallbackUnits;
    const FontRequest systemFont;
    const FontMetrics metrics = surface->fontMetrics(systemFont);
    // The average width of the letters, rounded, as the classic system measures a proportional dialog
    // font: a font's own "average" width (often that of 'x') is narrower than its text, and the
    // templates' texts would not fit their controls.
    const int letters = static_cast<int>(kAlphabet.size());
    const int average = (surface->textWidth(systemFont, kAlphabet) + letters / 2) / letters;
    if (average <= 0 || metrics.height <= 0) return kFallbackUnits;
    return {average, metrics.height};
}

DeviceRect DialogRectToPixels(DialogBaseUnits base, int x, int y, int cx, int cy) {
    const int left = x * base.x / 4;
    const int top = y * base.y / 8;
    return {left, top, left + cx * base.x / 4, top + cy * base.y / 8};
}

}  // namespace platform
