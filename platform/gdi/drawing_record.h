// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing kept as the operations a surface was told, in order and in device units, rather than as
// pixels: the one record that the back ends replay (on a window, a printed page, an SVG picture)
// and that tests read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gdi/surface.h"

namespace platform {

struct RecordedFill {
    DeviceRect rect;
    uint32_t colorref = 0;
};

struct RecordedLine {
    DevicePoint from;
    DevicePoint to;  // not drawn itself
    int penWidth = 0;
    uint32_t colorref = 0;
};

// A TextRun with its text, font and clip kept.
struct RecordedText {
    DevicePoint origin;  // baseline-left
    DevicePoint reference;
    unsigned align = 0;
    std::string text;
    FontRequest font;
    uint32_t colorref = 0;
    std::optional<DeviceRect> clip;

    // The run as the surface was told it; valid while this text lives.
    TextRun run() const;
};

using RecordedOperation = std::variant<RecordedFill, RecordedLine, RecordedText>;

RecordedText RecordText(const TextRun& run);

struct DrawingRecord {
    std::vector<RecordedOperation> operations;
};

// A surface whose drawing is its record; what it measures is the back end's.
class RecordingSurface : public Surface {
public:
    // The record may be shared, so that it outlives the surface.
    explicit RecordingSurface(std::shared_ptr<DrawingRecord> record = std::make_shared<DrawingRecord>());

    DrawingRecord& record() { return *record_; }
    const std::shared_ptr<DrawingRecord>& sharedRecord() const { return record_; }

    void fillRect(DeviceRect rect, uint32_t colorref) final;
    void drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) final;
    void drawText(const TextRun& run) final;

private:
    std::shared_ptr<DrawingRecord> record_;
};

std::vector<RecordedFill> Fills(const DrawingRecord& record);
std::vector<RecordedLine> Lines(const DrawingRecord& record);
std::vector<RecordedText> Texts(const DrawingRecord& record);
// The first text drawn exactly as `text`, if any.
std::optional<RecordedText> FindText(const DrawingRecord& record, std::string_view text);

}  // namespace platform
