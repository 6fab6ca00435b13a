// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing half of a back end: window images, printers and the profile's default printer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/print_device.h"
#include "platform/gdi/surface.h"

namespace platform {

class DrawingBackend {
public:
    virtual ~DrawingBackend() = default;

    // An image of the given size in device-independent pixels, drawn at the given pixel ratio.
    virtual std::unique_ptr<Surface> createImageSurface(int width, int height, double devicePixelRatio) = 0;

    // driver "PDF" writes a PDF file named by port; other drivers name a printer of the print service.
    // Empty when the printer cannot be opened.
    virtual std::unique_ptr<PrintDevice> openPrinter(std::string_view driver, std::string_view device,
                                                     std::string_view port) = 0;

    // The profile's [windows] device value ("device,driver,port") of the default printer, if any.
    virtual std::optional<std::string> defaultPrinter() = 0;

    // Why the last search for the default printer, printer opened or print job failed; None when
    // nothing failed since the last search began, or the back end cannot tell.
    virtual PrintFailure printFailure() { return PrintFailure::None; }
};

void SetDrawingBackend(std::shared_ptr<DrawingBackend> backend);
DrawingBackend* CurrentDrawingBackend();

}  // namespace platform
