// SPDX-License-Identifier: GPL-3.0-or-later
// Creating, selecting and deleting pens, fonts and brushes.
#include <type_traits>

#include "platform/gdi/brush.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/object_table.h"

using namespace platform::gdi;

namespace {

// The slot of the DC that holds objects of the entry's kind; nullptr for DCs.
HGDIOBJ* SlotFor(DeviceContext& dc, const Entry& entry) {
    // The variant's type picks the slot at compile time, so a new object kind without a branch
    // here gets nullptr and can't be selected.
    return std::visit(
        [&dc](const auto& object) -> HGDIOBJ* {
            using Kind = std::decay_t<decltype(object)>;
            if constexpr (std::is_same_v<Kind, Pen>) return &dc.pen;
            if constexpr (std::is_same_v<Kind, LogicalFont>) return &dc.font;
            if constexpr (std::is_same_v<Kind, Brush>) return &dc.brush;
            return nullptr;
        },
        entry.object);
}

}  // namespace

HPEN CreatePen(int16_t style, int16_t width, COLORREF color) { return AddObject(Pen{style, width, color}); }

// The unnamed parameters have no effect on the font. Weight 0 becomes FW_NORMAL, and a null face
// name is stored as an empty string.
HFONT CreateFont(int16_t height, int16_t width, int16_t /*escapement*/, int16_t /*orientation*/, int16_t weight,
                 BYTE italic, BYTE underline, BYTE strikeOut, BYTE /*charSet*/, BYTE /*outputPrecision*/,
                 BYTE /*clipPrecision*/, BYTE /*quality*/, BYTE pitchAndFamily, const char* faceName) {
    return AddObject(LogicalFont{
        .systemFont = false,
        .height = height,
        .width = width,
        .weight = weight == 0 ? FW_NORMAL : weight,
        .italic = italic != 0,
        .underline = underline != 0,
        .strikeOut = strikeOut != 0,
        .pitchAndFamily = pitchAndFamily,
        .face = faceName ? faceName : "",
    });
}

HGDIOBJ GetStockObject(int16_t index) { return StockObject(index); }

// Both handles are checked before anything changes, so a failed call leaves the DC and the counts
// as they were. The returned handle lets the caller restore the earlier selection, which it must
// do before deleting its own object.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    const DeviceContextPtr dc = FindDC(hdc);
    Entry* entry = FindEntry(object);
    if (!dc || !entry) return 0;
    HGDIOBJ* slot = SlotFor(*dc, *entry);
    if (!slot) return 0;
    const HGDIOBJ previous = *slot;
    // Reselecting the object already held lowers and then raises the same count, leaving it
    // unchanged.
    if (Entry* old = FindEntry(previous)) --old->selections;
    ++entry->selections;
    *slot = object;
    return previous;
}

// An object selected into two DCs has a count of 2 and can be deleted only after both have let go
// of it.
BOOL DeleteObject(HGDIOBJ object) {
    const Entry* entry = FindEntry(object);
    if (!entry || entry->stock || entry->selections > 0) return FALSE;
    // Removing a DC here would leave its pen, font and brush counted as selected, and they could
    // then never be deleted.
    if (std::holds_alternative<DeviceContextPtr>(entry->object)) return FALSE;  // DeleteDC's job
    RemoveObject(object);
    return TRUE;
}

// Empty for a stale handle and also for a live handle of another kind, such as a pen.
std::optional<COLORREF> platform::BrushColor(HBRUSH brush) {
    const Brush* found = Find<Brush>(brush);
    if (!found) return std::nullopt;
    return found->color;
}
