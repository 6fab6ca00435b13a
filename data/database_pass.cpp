// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/database_pass.h"

#include <unistd.h>

#include "platform/kernel/kernel.h"
#include "state/view_state.h"

// Holds the global state of a single pass: OpenDatabasePass fills the handles, records and
// streams, and CloseDatabasePass ends it. Passes cannot nest, since a second open would overwrite
// the streams of the first.
int16_t hINDIV2 = -1;
int16_t hMARR2 = -1;
int16_t hNAME2 = -1;
OFSTRUCT of1;
OFSTRUCT of2;
OFSTRUCT of3;
RECORD_STREAM* fINDIV2 = nullptr;
RECORD_STREAM* fMARR2 = nullptr;
RECORD_STREAM* fNAME2 = nullptr;

void OpenDatabasePass() {
    if (chdir(CurrentDirectory) != 0) {
        // Ignored: the names are then opened in whatever the working directory is.
    }
    hINDIV2 = OpenFile("INDIV2.DAT", &of1, OF_READ);
    hMARR2 = OpenFile("MARR2.DAT", &of2, OF_READ);
    hNAME2 = OpenFile("NAME2.DAT", &of3, OF_READ);
    fINDIV2 = OpenRecordStream(hINDIV2);
    fMARR2 = OpenRecordStream(hMARR2);
    fNAME2 = OpenRecordStream(hNAME2);
}

void CloseDatabasePass() {
    // The handle variables keep their old numbers after this, so a null stream, not the handle,
    // shows that no pass is open.
    CloseRecordStream(fNAME2);
    fNAME2 = nullptr;
    CloseRecordStream(fMARR2);
    fMARR2 = nullptr;
    CloseRecordStream(fINDIV2);
    fINDIV2 = nullptr;
}
