// SPDX-License-Identifier: GPL-3.0-or-later
// A printer as the drawing back end offers it: one document of pages drawn on a surface.
#pragma once

#include <functional>
#include <string_view>

#include "platform/gdi/surface.h"

namespace platform {

class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // The page being drawn; its size is the printable area in device pixels.
    virtual Surface& page() = 0;

    // Results above 0 mean success, as the print escapes report them.
    virtual int startDoc(std::string_view documentName) = 0;
    // Hands the drawn page to the printing system. keepGoing is called while that runs;
    // its false abandons the job, and the result is then negative.
    virtual int newFrame(const std::function<bool()>& keepGoing) = 0;
    virtual int endDoc() = 0;
};

}  // namespace platform
