// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one pass over the database files: handles, open-file records and streams.
#pragma once

#include <cstdint>

#include "data/record_stream.h"
#include "platform/win_types.h"

extern int16_t hINDIV2;  // -1 when the open failed
extern int16_t hMARR2;
extern int16_t hNAME2;
extern OFSTRUCT of1;  // filled by OpenFile for INDIV2.DAT, MARR2.DAT, NAME2.DAT
extern OFSTRUCT of2;
extern OFSTRUCT of3;
extern RECORD_STREAM* fINDIV2;  // nullptr outside a pass and when the file could not be opened
extern RECORD_STREAM* fMARR2;
extern RECORD_STREAM* fNAME2;

// Changes to CurrentDirectory and opens the three files by their bare names, read only.
void OpenDatabasePass();
// Closes the streams NAME2, MARR2, INDIV2 in this order, and with them their handles.
void CloseDatabasePass();
