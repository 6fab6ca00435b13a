// SPDX-License-Identifier: GPL-3.0-or-later
// Print escapes: the abort procedure, and the document and page of a printer DC.
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/gdi/object_table.h"

using namespace platform::gdi;

namespace {

int16_t Result(int deviceResult) {
    return static_cast<int16_t>(
        std::clamp<int>(deviceResult, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// The first inCount bytes, up to a NUL if there is one before.
std::string_view DocumentName(int16_t inCount, const void* inData) {
    if (!inData || inCount <= 0) return {};
    const char* name = static_cast<const char*>(inData);
    return std::string_view(name, strnlen(name, static_cast<size_t>(inCount)));
}

}  // namespace

int16_t Escape(HDC hdc, int16_t escape, int16_t inCount, const void* inData, void* /*outData*/) {
    // Held for the whole escape: the abort procedure may delete the DC while the page spools.
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc || !dc->printer) return 0;
    platform::PrintDevice& printer = *dc->printer;
    switch (escape) {
    case SETABORTPROC:
        dc->abortProc = reinterpret_cast<ABORTPROC_FN>(const_cast<void*>(inData));
        return 1;
    case STARTDOC:
        return Result(printer.startDoc(DocumentName(inCount, inData)));
    case NEWFRAME: {
        const ABORTPROC_FN abortProc = dc->abortProc;
        const std::function<bool()> keepGoing = [abortProc, hdc] { return !abortProc || abortProc(hdc, 0) != 0; };
        return Result(printer.newFrame(keepGoing));
    }
    case ENDDOC:
        return Result(printer.endDoc());
    default:
        return 0;
    }
}
