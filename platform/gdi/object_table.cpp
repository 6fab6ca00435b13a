// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/object_table.h"

#include <limits>
#include <unordered_map>
#include <utility>

namespace platform::gdi {
namespace {

// Stores GDI objects by 16-bit handle in one process-wide table, with the stock objects entered
// when the table is first used. The free functions forward to that table, and FindDC adds shared
// ownership so that a DC outlasts its handle while a caller works on it. Selection counts live in
// the entries, but the callers maintain them.
struct StockEntry {
    int16_t index;
    HGDIOBJ handle;
};

class ObjectTable {
public:
    ObjectTable() {
        stock_[0] = {WHITE_BRUSH, add(Brush{RGB(255, 255, 255)}, true)};
        stock_[1] = {BLACK_PEN, add(Pen{PS_SOLID, 1, RGB(0, 0, 0)}, true)};
        stock_[2] = {SYSTEM_FONT, add(LogicalFont{.systemFont = true, .face = ""}, true)};
    }

    HGDIOBJ add(Object object, bool stock = false) {
        constexpr size_t kHandles = std::numeric_limits<HGDIOBJ>::max();  // 1 to 65535
        if (entries_.size() >= kHandles) return 0;
        // The search continues from the last number issued and wraps from 65535 to 1, skipping 0
        // and live handles. It ends because the check above guarantees a free number.
        do {
            next_ = next_ == std::numeric_limits<HGDIOBJ>::max() ? 1 : static_cast<HGDIOBJ>(next_ + 1);
        } while (entries_.contains(next_));
        entries_.emplace(next_, Entry{std::move(object), stock, 0});
        return next_;
    }

    // The pointer survives later insertions, as unordered_map doesn't move its elements, but not
    // the removal of this handle.
    Entry* find(HGDIOBJ handle) {
        const auto it = entries_.find(handle);
        return it == entries_.end() ? nullptr : &it->second;
    }

    void remove(HGDIOBJ handle) {
        // Moved out first: destroying a DC may run back-end code that comes back to the table.
        const auto it = entries_.find(handle);
        if (it == entries_.end()) return;
        Entry doomed = std::move(it->second);
        entries_.erase(it);
    }

    HGDIOBJ stock(int16_t index) const {
        for (const StockEntry& entry : stock_)
            if (entry.index == index) return entry.handle;
        return 0;
    }

    // Stock objects are left out, so a program that has released everything it made sees zeros.
    // Brushes aren't counted.
    GdiCounts counts() const {
        GdiCounts counts;
        for (const auto& [handle, entry] : entries_) {
            if (entry.stock) continue;
            if (std::holds_alternative<DeviceContextPtr>(entry.object)) ++counts.dcs;
            if (std::holds_alternative<Pen>(entry.object)) ++counts.pens;
            if (std::holds_alternative<LogicalFont>(entry.object)) ++counts.fonts;
        }
        return counts;
    }

private:
    std::unordered_map<HGDIOBJ, Entry> entries_;
    HGDIOBJ next_ = 0;
    StockEntry stock_[3];
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

HGDIOBJ AddObject(Object object) { return Table().add(std::move(object)); }

Entry* FindEntry(HGDIOBJ handle) { return handle == 0 ? nullptr : Table().find(handle); }

void RemoveObject(HGDIOBJ handle) { Table().remove(handle); }

// Returns a copy of the shared pointer, not a pointer into the entry, which would dangle once the
// handle is removed.
DeviceContextPtr FindDC(HDC hdc) {
    const auto* dc = Find<DeviceContextPtr>(hdc);
    return dc ? *dc : nullptr;
}

HGDIOBJ StockObject(int16_t index) { return Table().stock(index); }

}  // namespace platform::gdi

platform::GdiCounts platform::CurrentGdiCounts() { return gdi::Table().counts(); }
