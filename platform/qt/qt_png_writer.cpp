#include "platform/qt/qt_png_writer.h"

#include <png.h>

#include <csetjmp>
#include <new>

#include <QImage>
#include <QSysInfo>

namespace platform::qt {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

void FlushNothing(png_structp) {}

// Only plain data lives in this frame: a libpng error jumps out of it.
bool WriteRows(png_structp png, png_infop info, const QImage& image, bool bgrx) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_set_filler(png, 0, PNG_FILLER_AFTER);  // the fourth byte of each pixel is dropped
    if (bgrx) png_set_bgr(png);
    for (int y = 0; y < image.height(); ++y) png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<uint8_t> EncodeOpaquePng(const QImage& image) {
    if (image.isNull()) return {};
    // RGB32 is B, G, R, X in memory on little-endian machines; anything else is made R, G, B, X.
    const bool bgrx = image.format() == QImage::Format_RGB32 && QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    const QImage rows = bgrx ? image : image.convertToFormat(QImage::Format_RGBX8888);
    if (rows.isNull()) return {};

    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return {};
    png_infop info = png_create_info_struct(png);
    bool written = false;
    if (info != nullptr) {
        png_set_write_fn(png, &bytes, &AppendBytes, &FlushNothing);
        written = WriteRows(png, info, rows, bgrx);
    }
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    if (!written) return {};
    return bytes;
}

}  // namespace platform::qt
