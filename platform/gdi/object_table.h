// SPDX-License-Identifier: GPL-3.0-or-later
// The one table behind every GDI handle: DCs, pens, fonts, brushes and the stock objects.
// Handles are 16-bit, 0 is none; a freed number is given out again only after all others,
// so a stale handle finds nothing for as long as possible.
#pragma once

#include <memory>
#include <variant>

#include "platform/gdi/counts.h"
#include "platform/gdi/objects.h"

namespace platform::gdi {

using DeviceContextPtr = std::shared_ptr<DeviceContext>;
using Object = std::variant<Pen, LogicalFont, Brush, DeviceContextPtr>;

struct Entry {
    Object object;
    bool stock = false;
    int selections = 0;  // how many DCs hold it selected
};

// 0 when the table is full.
HGDIOBJ AddObject(Object object);
// The entry behind a live handle, nullptr for 0 or a stale handle.
Entry* FindEntry(HGDIOBJ handle);
// Frees the handle at once; the object itself lives on while someone still holds it (a DC in use).
void RemoveObject(HGDIOBJ handle);

template <typename T>
T* Find(HGDIOBJ handle) {
    Entry* entry = FindEntry(handle);
    return entry ? std::get_if<T>(&entry->object) : nullptr;
}

// A DC in use stays alive for its caller even when DeleteDC runs meanwhile (from an abort procedure).
DeviceContextPtr FindDC(HDC hdc);

HGDIOBJ StockObject(int16_t index);  // 0 for an index without a stock object

}  // namespace platform::gdi
