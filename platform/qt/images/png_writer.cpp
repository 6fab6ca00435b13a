// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/images/png_writer.h"

#include <zlib.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>

#include <isa-l/igzip_lib.h>

namespace platform::qt {
namespace {

// The rows are deflated in strips of about this many, taken in turn by a few threads: small enough
// that the threads finish together wherever the image is busy, large enough that a strip's
// start costs next to nothing.
constexpr int kRowsPerStrip = 64;
constexpr unsigned kMostThreads = 8;
// Rows filtered at a time: a few hundred kilobytes at most, warm in the cache when they are deflated.
constexpr int kRowsPerPiece = 16;

struct Strip {
    int firstRow = 0;
    int rows = 0;
    bool last = false;
    std::vector<uint8_t> deflated;  // raw deflate blocks; the last strip's end the stream
    uLong adler = 1;                // Adler-32 of the strip's filtered rows
    uLong crc = 0;                  // CRC-32 of its deflated bytes
    std::size_t filteredSize = 0;
    bool done = false;
};

// Rows as PNG has them: a filter byte (none), then R, G, B per pixel.
void FilterRows(const QImage& image, int firstRow, int rows, uint8_t* out) {
    const int width = image.width();
    for (int y = firstRow; y < firstRow + rows; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *out++ = 0;
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<uint8_t>(qRed(pixels[x]));
            *out++ = static_cast<uint8_t>(qGreen(pixels[x]));
            *out++ = static_cast<uint8_t>(qBlue(pixels[x]));
        }
    }
}

// One thread's deflater: ISA-L's fast level 1 with the working memory that level needs (which it
// sets up itself), and room for the rows it filters.
struct Deflater {
    isal_zstream stream{};
    std::unique_ptr<uint8_t[]> levelMemory = std::make_unique_for_overwrite<uint8_t[]>(ISAL_DEF_LVL1_DEFAULT);
    std::vector<uint8_t> piece;
};

// Deflates the next piece into the strip's output, which grows as it fills; false on a failure.
bool DeflatePiece(isal_zstream& stream, std::vector<uint8_t>& out) {
    for (;;) {
        if (stream.avail_out == 0) {
            const std::size_t used = out.size();
            out.resize(used * 2);
            stream.next_out = out.data() + used;
            stream.avail_out = static_cast<uint32_t>(out.size() - used);
        }
        if (isal_deflate(&stream) != COMP_OK) return false;
        if (stream.end_of_stream != 0) {
            if (stream.internal_state.state == ZSTATE_END) return true;
        } else if (stream.avail_in == 0 && stream.avail_out != 0) {
            // All of the piece taken and, for a flush, room left over: the flush is complete.
            return true;
        }
    }
}

// The strip's rows deflated as one part of a stream that the other strips continue, a few rows at a
// time so that neither the filtered rows nor the output ever need memory of the image's size.
void DeflateStrip(const QImage& image, Strip& strip, Deflater& deflater) {
    isal_zstream& stream = deflater.stream;
    isal_deflate_init(&stream);
    stream.level = 1;
    stream.level_buf = deflater.levelMemory.get();
    stream.level_buf_size = ISAL_DEF_LVL1_DEFAULT;
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(image.width());
    std::vector<uint8_t>& piece = deflater.piece;
    piece.resize(rowBytes * static_cast<std::size_t>(std::min(strip.rows, kRowsPerPiece)));
    strip.filteredSize = rowBytes * static_cast<std::size_t>(strip.rows);
    // A chart is mostly white: an eighth of the rows' size is room enough for most.
    strip.deflated.resize(strip.filteredSize / 8 + 1024);
    stream.next_out = strip.deflated.data();
    stream.avail_out = static_cast<uint32_t>(strip.deflated.size());
    bool ok = true;
    for (int y = strip.firstRow; ok && y < strip.firstRow + strip.rows; y += kRowsPerPiece) {
        const int rows = std::min(kRowsPerPiece, strip.firstRow + strip.rows - y);
        FilterRows(image, y, rows, piece.data());
        const auto size = static_cast<uint32_t>(rowBytes * static_cast<std::size_t>(rows));
        strip.adler = adler32(strip.adler, piece.data(), size);
        stream.next_in = piece.data();
        stream.avail_in = size;
        const bool lastPiece = y + rows == strip.firstRow + strip.rows;
        // A sync flush ends a strip on a byte boundary, so that the next strip's blocks follow it.
        stream.end_of_stream = lastPiece && strip.last ? 1 : 0;
        stream.flush = lastPiece && !strip.last ? SYNC_FLUSH : NO_FLUSH;
        ok = DeflatePiece(stream, strip.deflated);
    }
    strip.deflated.resize(stream.total_out);
    strip.crc = crc32(0, strip.deflated.data(), static_cast<uInt>(strip.deflated.size()));
    strip.done = ok;
}

// One thread's share: the next strip no thread has taken yet, until none is left.
void DeflateStrips(const QImage& image, std::vector<Strip>& strips, std::atomic<std::size_t>& next) {
    try {
        Deflater deflater;
        for (std::size_t n; (n = next.fetch_add(1)) < strips.size();) DeflateStrip(image, strips[n], deflater);
    } catch (const std::bad_alloc&) {
        // The strip stays undone, and the image fails.
    }
}

void PutBigEndian(uint8_t* out, uint32_t value) {
    out[0] = static_cast<uint8_t>(value >> 24);
    out[1] = static_cast<uint8_t>(value >> 16);
    out[2] = static_cast<uint8_t>(value >> 8);
    out[3] = static_cast<uint8_t>(value);
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    out.resize(out.size() + 4);
    PutBigEndian(out.data() + out.size() - 4, value);
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian(out, static_cast<uint32_t>(crc));
}

// A thread that cannot start leaves its share to the others; this one takes its share too.
void DeflateAll(const QImage& image, std::vector<Strip>& strips, unsigned threads) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> helpers;
    for (unsigned n = 1; n < threads; ++n) {
        try {
            helpers.emplace_back(DeflateStrips, std::cref(image), std::ref(strips), std::ref(next));
        } catch (const std::system_error&) {
            break;
        }
    }
    DeflateStrips(image, strips, next);
    for (std::thread& helper : helpers) helper.join();
}

// Appends the IDAT chunk of one zlib stream: its header (deflate, fastest), the strips, the Adler-32
// of all rows. False when a strip failed or the chunk would be too long.
bool PutDataChunk(std::vector<uint8_t>& out, const std::vector<Strip>& strips) {
    std::size_t streamSize = 2 + 4;
    for (const Strip& strip : strips) {
        if (!strip.done) return false;
        streamSize += strip.deflated.size();
    }
    if (streamSize > 0x7FFFFFFFu) return false;
    out.reserve(out.size() + 4 + 4 + streamSize + 4 + 12);  // and the IEND chunk after it
    PutBigEndian(out, static_cast<uint32_t>(streamSize));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), {'I', 'D', 'A', 'T', 0x78, 0x01});
    // The chunk's CRC-32 from the strips' own, as the bytes were made on their threads.
    uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    uLong adler = 1;
    for (const Strip& strip : strips) {
        out.insert(out.end(), strip.deflated.begin(), strip.deflated.end());
        crc = crc32_combine(crc, strip.crc, static_cast<z_off_t>(strip.deflated.size()));
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.filteredSize));
    }
    PutBigEndian(out, static_cast<uint32_t>(adler));
    crc = crc32(crc, out.data() + out.size() - 4, 4);
    PutBigEndian(out, static_cast<uint32_t>(crc));
    return true;
}

}  // namespace

std::vector<uint8_t> EncodeOpaquePng(const QImage& image) {
    if (image.isNull()) return {};
    const QImage rows = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (rows.isNull()) return {};
    try {
        const int count = std::max(1, rows.height() / kRowsPerStrip);
        std::vector<Strip> strips(static_cast<std::size_t>(count));
        for (int n = 0; n < count; ++n) {
            Strip& strip = strips[static_cast<std::size_t>(n)];
            strip.firstRow = rows.height() * n / count;
            strip.rows = rows.height() * (n + 1) / count - strip.firstRow;
            strip.last = n == count - 1;
        }
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        DeflateAll(rows, strips, std::min({cores, kMostThreads, static_cast<unsigned>(count)}));

        std::vector<uint8_t> header;
        PutBigEndian(header, static_cast<uint32_t>(rows.width()));
        PutBigEndian(header, static_cast<uint32_t>(rows.height()));
        header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter choice, no interlace

        static constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        std::vector<uint8_t> png(kSignature.begin(), kSignature.end());
        PutChunk(png, "IHDR", header);
        if (!PutDataChunk(png, strips)) return {};
        PutChunk(png, "IEND", {});
        return png;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace platform::qt
