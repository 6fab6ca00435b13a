// SPDX-License-Identifier: GPL-3.0-or-later
// What a headless surface was asked to draw, in order and in device units.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gdi/surface.h"

namespace platform::headless {

struct LoggedFill {
    DeviceRect rect;
    uint32_t colorref = 0;
};

struct LoggedLine {
    DevicePoint from;
    DevicePoint to;  // not drawn itself
    int penWidth = 0;
    uint32_t colorref = 0;
};

struct LoggedText {
    DevicePoint origin;  // baseline-left
    DevicePoint reference;
    unsigned align = 0;
    std::string text;
    FontRequest font;
    uint32_t colorref = 0;
    std::optional<DeviceRect> clip;
};

using DrawingCall = std::variant<LoggedFill, LoggedLine, LoggedText>;

struct DrawingLog {
    std::vector<DrawingCall> calls;
};

std::vector<LoggedFill> Fills(const DrawingLog& log);
std::vector<LoggedLine> Lines(const DrawingLog& log);
std::vector<LoggedText> Texts(const DrawingLog& log);
// The first text drawn exactly as `text`, if any.
std::optional<LoggedText> FindText(const DrawingLog& log, std::string_view text);

}  // namespace platform::headless
