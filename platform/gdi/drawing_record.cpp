// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/drawing_record.h"

#include <utility>

namespace platform {
namespace {

// Keeps drawing as a list of operations and reads it back. RecordingSurface appends each fill,
// line and text to its record in call order; Fills, Lines and Texts copy out one kind through
// Only, still in that order. RecordText and RecordedText::run convert in opposite directions,
// between a TextRun that points to its font and clip and a copy that owns them.
template <typename Operation>
std::vector<Operation> Only(const DrawingRecord& record) {
    std::vector<Operation> found;
    for (const RecordedOperation& operation : record.operations)
        if (const auto* match = std::get_if<Operation>(&operation)) found.push_back(*match);
    return found;
}

}  // namespace

TextRun RecordedText::run() const {
    return TextRun{origin, reference, align, text, &font, colorref, clip ? &*clip : nullptr};
}

// A null font is stored as a default FontRequest, so run() later gives a pointer to that and not
// null; a null clip comes back as null.
RecordedText RecordText(const TextRun& run) {
    return RecordedText{
        .origin = run.origin,
        .reference = run.reference,
        .align = run.align,
        .text = std::string(run.text),
        .font = run.font != nullptr ? *run.font : FontRequest{},
        .colorref = run.colorref,
        .clip = run.clip != nullptr ? std::optional<DeviceRect>(*run.clip) : std::nullopt,
    };
}

// A null record is replaced by a fresh one, so the drawing methods can use record_ unchecked.
RecordingSurface::RecordingSurface(std::shared_ptr<DrawingRecord> record)
    : record_(record ? std::move(record) : std::make_shared<DrawingRecord>()) {}

void RecordingSurface::fillRect(DeviceRect rect, uint32_t colorref) {
    record_->operations.emplace_back(RecordedFill{rect, colorref});
}

void RecordingSurface::drawLine(DevicePoint from, DevicePoint to, int penWidth, uint32_t colorref) {
    record_->operations.emplace_back(RecordedLine{from, to, penWidth, colorref});
}

void RecordingSurface::drawText(const TextRun& run) { record_->operations.emplace_back(RecordText(run)); }

std::vector<RecordedFill> Fills(const DrawingRecord& record) { return Only<RecordedFill>(record); }
std::vector<RecordedLine> Lines(const DrawingRecord& record) { return Only<RecordedLine>(record); }
std::vector<RecordedText> Texts(const DrawingRecord& record) { return Only<RecordedText>(record); }

std::optional<RecordedText> FindText(const DrawingRecord& record, std::string_view text) {
    for (const RecordedText& recorded : Texts(record))
        if (recorded.text == text) return recorded;
    return std::nullopt;
}

}  // namespace platform
