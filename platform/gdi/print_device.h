// SPDX-License-Identifier: GPL-3.0-or-later
// A printer as the drawing back end offers it: one document of pages drawn on a surface.
#pragma once

#include <functional>
#include <string_view>

#include "platform/gdi/surface.h"

namespace platform {

// Why a printer could not be found or a job failed, as far as the printing system tells.
enum class PrintFailure : int16_t {
    None = 0,
    NoPrinter = 1,  // the printing system has no default printer
    NoAnswer = 2,   // the print service cannot be reached or does not answer
    Password = 3,   // the printer asks for a password, which is never given
    Refused = 4,    // the printer refused the job
};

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
