// Making and releasing DCs: on the platform's own surfaces and on printers.
#include <string_view>

#include "platform/device_context.h"
#include "platform/drawing_backend.h"
#include "platform/gdi.h"
#include "platform/gdi_object_table.h"

using namespace platform::gdi;

namespace {

HDC AddDC(DeviceContextPtr dc) {
    // A fresh DC holds the stock objects; every selection is counted, as SelectObject counts it.
    dc->pen = StockObject(BLACK_PEN);
    dc->font = StockObject(SYSTEM_FONT);
    dc->brush = StockObject(WHITE_BRUSH);
    for (HGDIOBJ held : {dc->pen, dc->font, dc->brush})
        if (Entry* entry = FindEntry(held)) ++entry->selections;
    return AddObject(std::move(dc));
}

std::string_view Text(const char* text) { return text ? std::string_view(text) : std::string_view(); }

}  // namespace

HDC platform::CreateSurfaceDC(Surface& surface) {
    auto dc = std::make_shared<DeviceContext>();
    dc->surface = &surface;
    return AddDC(std::move(dc));
}

bool platform::ReleaseSurfaceDC(HDC hdc) { return DeleteDC(hdc) != FALSE; }

HDC CreateDC(const char* driver, const char* device, const char* port, const void* /*initData*/) {
    platform::DrawingBackend* backend = platform::CurrentDrawingBackend();
    if (!backend) return 0;
    auto printer = backend->openPrinter(Text(driver), Text(device), Text(port));
    if (!printer) return 0;
    auto dc = std::make_shared<DeviceContext>();
    dc->printer = std::move(printer);
    return AddDC(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
    const DeviceContextPtr dc = FindDC(hdc);
    if (!dc) return FALSE;
    // Its selections revert; the objects themselves stay for their owner to delete.
    for (HGDIOBJ held : {dc->pen, dc->font, dc->brush})
        if (Entry* entry = FindEntry(held)) --entry->selections;
    dc->pen = dc->font = dc->brush = 0;
    RemoveObject(hdc);
    return TRUE;
}
