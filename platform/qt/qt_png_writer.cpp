// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_png_writer.h"

#include <zlib.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>

namespace platform::qt {
namespace {

// Below this many rows a strip is not worth a thread of its own.
constexpr int kLeastRowsPerStrip = 64;
constexpr unsigned kMostStrips = 8;

struct Strip {
    int firstRow = 0;
    int rows = 0;
    bool last = false;
    std::vector<uint8_t> deflated;  // raw deflate blocks; the last strip's end the stream
    uLong adler = 1;                // Adler-32 of the strip's filtered rows
    std::size_t filteredSize = 0;
    bool failed = false;
};

// The strip's rows, each a filter byte (none) and R, G, B per pixel, deflated as one piece of a
// stream that the other strips continue.
void DeflateStrip(const QImage& image, Strip& strip) {
    try {
        const int width = image.width();
        const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
        std::vector<uint8_t> filtered(rowBytes * static_cast<std::size_t>(strip.rows));
        uint8_t* out = filtered.data();
        for (int y = strip.firstRow; y < strip.firstRow + strip.rows; ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            *out++ = 0;
            for (int x = 0; x < width; ++x) {
                *out++ = static_cast<uint8_t>(qRed(pixels[x]));
                *out++ = static_cast<uint8_t>(qGreen(pixels[x]));
                *out++ = static_cast<uint8_t>(qBlue(pixels[x]));
            }
        }
        strip.filteredSize = filtered.size();
        strip.adler = adler32(1, filtered.data(), static_cast<uInt>(filtered.size()));

        z_stream stream{};
        if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            strip.failed = true;
            return;
        }
        strip.deflated.resize(deflateBound(&stream, static_cast<uLong>(filtered.size())) + 16);
        stream.next_in = filtered.data();
        stream.avail_in = static_cast<uInt>(filtered.size());
        stream.next_out = strip.deflated.data();
        stream.avail_out = static_cast<uInt>(strip.deflated.size());
        // A sync flush ends a strip on a byte boundary, so that the next strip's blocks follow it.
        const int result = deflate(&stream, strip.last ? Z_FINISH : Z_SYNC_FLUSH);
        strip.failed = strip.last ? result != Z_STREAM_END : (result != Z_OK || stream.avail_in != 0);
        strip.deflated.resize(stream.total_out);
        deflateEnd(&stream);
    } catch (const std::bad_alloc&) {
        strip.failed = true;
    }
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian(out, static_cast<uint32_t>(crc));
}

void DeflateAll(const QImage& image, std::vector<Strip>& strips) {
    std::vector<std::thread> helpers;
    // The first strip is done here; a thread that cannot start leaves its strip to this one too.
    std::vector<Strip*> leftOver;
    for (std::size_t n = 1; n < strips.size(); ++n) {
        try {
            helpers.emplace_back(DeflateStrip, std::cref(image), std::ref(strips[n]));
        } catch (const std::system_error&) {
            leftOver.push_back(&strips[n]);
        }
    }
    DeflateStrip(image, strips[0]);
    for (Strip* strip : leftOver) DeflateStrip(image, *strip);
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace

std::vector<uint8_t> EncodeOpaquePng(const QImage& image) {
    if (image.isNull()) return {};
    const QImage rows = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (rows.isNull()) return {};
    try {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned byRows = static_cast<unsigned>(std::max(1, rows.height() / kLeastRowsPerStrip));
        const int count = static_cast<int>(std::min({cores, kMostStrips, byRows}));
        std::vector<Strip> strips(static_cast<std::size_t>(count));
        for (int n = 0; n < count; ++n) {
            Strip& strip = strips[static_cast<std::size_t>(n)];
            strip.firstRow = rows.height() * n / count;
            strip.rows = rows.height() * (n + 1) / count - strip.firstRow;
            strip.last = n == count - 1;
        }
        DeflateAll(rows, strips);

        // One zlib stream: its header (deflate, fastest), the strips, the Adler-32 of all rows.
        std::vector<uint8_t> stream{0x78, 0x01};
        uLong adler = 1;
        for (const Strip& strip : strips) {
            if (strip.failed) return {};
            stream.insert(stream.end(), strip.deflated.begin(), strip.deflated.end());
            adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.filteredSize));
        }
        PutBigEndian(stream, static_cast<uint32_t>(adler));
        if (stream.size() > 0x7FFFFFFFu) return {};

        std::vector<uint8_t> header;
        PutBigEndian(header, static_cast<uint32_t>(rows.width()));
        PutBigEndian(header, static_cast<uint32_t>(rows.height()));
        header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter choice, no interlace

        static constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        std::vector<uint8_t> png(kSignature.begin(), kSignature.end());
        png.reserve(stream.size() + 64);
        PutChunk(png, "IHDR", header);
        PutChunk(png, "IDAT", stream);
        PutChunk(png, "IEND", {});
        return png;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace platform::qt
