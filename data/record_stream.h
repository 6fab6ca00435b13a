// SPDX-License-Identifier: GPL-3.0-or-later
// A small buffered read-only stream over a file handle, for positioned reads of a few bytes.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct RECORD_STREAM;

// A stream over an open handle; nullptr for the handle -1. Closing the stream closes the handle.
RECORD_STREAM* OpenRecordStream(HFILE file);
void CloseRecordStream(RECORD_STREAM* stream);

// Copies count bytes from the file's byte position into bytes. TRUE only when all of them exist.
BOOL ReadRecordBytes(RECORD_STREAM* stream, uint32_t position, BYTE* bytes, uint16_t count);

// The first read of a stream that failed (an I/O error, not the end of the file) since the program
// started: its errno and its file's device and inode; iErrno 0 when none has. The viewer reads such a
// field as 0; a tool that must not write from a database it could not read asks here.
struct RECORD_READ_ERROR {
    int iErrno;
    uint64_t dwDevice;
    uint64_t dwInode;
};
RECORD_READ_ERROR FirstRecordReadError();

// The length of the file in bytes, capped at 2^32 - 1; 0 for a stream that is absent or cannot say.
uint32_t RecordStreamLength(RECORD_STREAM* stream);
