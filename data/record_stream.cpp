// SPDX-License-Identifier: GPL-3.0-or-later
// One pread fills a window that starts at the requested position, so the fields of a record,
// read in increasing order, come from a single read. A read that goes on forward from the window
// (a scan of the whole file, record after record) fills a larger one, so that a scan makes few
// reads while a lookup here and there still reads only a little. Nothing is kept between passes.
#include "data/record_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/kernel/kernel.h"

namespace {
constexpr uint32_t WINDOW_SIZE = 512;  // the most one field read may ask for
constexpr uint32_t SCAN_WINDOW_SIZE = 32768;
RECORD_READ_ERROR gFirstReadError = {0, 0, 0};
}  // namespace

struct RECORD_STREAM {
    HFILE hFile;
    uint32_t dwWindowStart;
    uint32_t cbWindow;  // bytes of the file held, fewer at its end
    BYTE abWindow[SCAN_WINDOW_SIZE];
};

RECORD_STREAM* OpenRecordStream(HFILE file) {
    if (file < 0) return nullptr;
    RECORD_STREAM* stream = new RECORD_STREAM;
    stream->hFile = file;
    stream->dwWindowStart = 0;
    stream->cbWindow = 0;
    return stream;
}

void CloseRecordStream(RECORD_STREAM* stream) {
    if (stream == nullptr) return;
    _lclose(stream->hFile);
    delete stream;
}

static BOOL WindowHolds(const RECORD_STREAM* stream, uint32_t position, uint16_t count) {
    return position >= stream->dwWindowStart &&
           static_cast<uint64_t>(position) + count <= static_cast<uint64_t>(stream->dwWindowStart) + stream->cbWindow;
}

static void FillWindow(RECORD_STREAM* stream, uint32_t position) {
    // Forward past the window by less than a field read: the next fields of a scan, which skips the
    // bytes of a record that it does not read.
    const bool scanning = stream->cbWindow > 0 && position >= stream->dwWindowStart &&
                          static_cast<uint64_t>(position) <=
                              static_cast<uint64_t>(stream->dwWindowStart) + stream->cbWindow + WINDOW_SIZE;
    const uint32_t size = scanning ? SCAN_WINDOW_SIZE : WINDOW_SIZE;
    ssize_t got;
    do {
        got = pread(stream->hFile, stream->abWindow, size, static_cast<off_t>(position));
    } while (got < 0 && errno == EINTR);
    if (got < 0 && gFirstReadError.iErrno == 0) {
        const int error = errno;
        struct stat info {};
        if (fstat(stream->hFile, &info) == 0) gFirstReadError = {error, info.st_dev, info.st_ino};
        else gFirstReadError = {error, 0, 0};
    }
    stream->dwWindowStart = position;
    stream->cbWindow = got > 0 ? static_cast<uint32_t>(got) : 0;
}

RECORD_READ_ERROR FirstRecordReadError() { return gFirstReadError; }

BOOL ReadRecordBytes(RECORD_STREAM* stream, uint32_t position, BYTE* bytes, uint16_t count) {
    if (stream == nullptr || count > WINDOW_SIZE) return FALSE;
    if (!WindowHolds(stream, position, count)) FillWindow(stream, position);
    if (!WindowHolds(stream, position, count)) return FALSE;
    std::memcpy(bytes, stream->abWindow + (position - stream->dwWindowStart), count);
    return TRUE;
}

uint32_t RecordStreamLength(RECORD_STREAM* stream) {
    struct stat info;
    if (stream == nullptr || fstat(stream->hFile, &info) != 0 || info.st_size < 0) return 0;
    return info.st_size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(info.st_size);
}
