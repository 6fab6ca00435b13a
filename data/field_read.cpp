// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/field_read.h"

uint16_t ReadReference(RECORD_STREAM* stream, uint32_t position) {
    BYTE b[2];
    if (!ReadRecordBytes(stream, position, b, 2)) return 0;
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

// The three bytes come from one read, so a date cut by the end of the file is no date at all.
PAFDATE ReadPafDate(RECORD_STREAM* stream, uint32_t position) {
    BYTE b[3];
    if (!ReadRecordBytes(stream, position, b, 3)) return PAFDATE{};
    return UnpackPafDate(static_cast<uint16_t>((b[0] << 8) | b[1]), static_cast<uint16_t>((b[1] << 8) | b[2]));
}
