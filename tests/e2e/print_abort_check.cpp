// SPDX-License-Identifier: GPL-3.0-or-later
// Abandons jobs on the default printer of the print service at each call of the abort procedure in
// turn: the first job's abort procedure says stop at its first call, the next one's at its second,
// and so on, until a job ends before its abort procedure is asked to stop; that job is completed.
// Each line tells one job: "stop-at=<N> calls=<C> newframe=<R> enddoc=<E>" (enddoc only when the
// page end succeeded). Exits 1 when there is no printer, or when an abandoned page end succeeds.
#include <cstdio>
#include <cstdlib>

#include "platform/gdi/gdi.h"
#include "platform/qt/app/install.h"
#include "print/print_job.h"
#include "print/print_page.h"

namespace {

int calls = 0;
int stopAt = 0;

BOOL CountingAbortProc(HDC /*hdc*/, int16_t /*code*/) { return ++calls < stopAt; }

}  // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::qt::Install();
    static const char szDocument[] = "PAF Pedigree";
    for (stopAt = 1; stopAt < 1000; ++stopAt) {
        const HDC hdc = GetPrinterDC();
        if (hdc == 0) return 1;
        calls = 0;
        Escape(hdc, SETABORTPROC, 0, reinterpret_cast<const void*>(&CountingAbortProc), nullptr);
        if (Escape(hdc, STARTDOC, 12, szDocument, nullptr) <= 0) return 1;
        PageGDICalls(hdc, GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, VERTRES));
        const int16_t frame = Escape(hdc, NEWFRAME, 0, nullptr, nullptr);
        const bool stopped = calls >= stopAt;
        if (frame > 0) {
            const int16_t end = Escape(hdc, ENDDOC, 0, nullptr, nullptr);
            std::printf("stop-at=%d calls=%d newframe=%d enddoc=%d\n", stopAt, calls, frame, end);
        } else {
            std::printf("stop-at=%d calls=%d newframe=%d\n", stopAt, calls, frame);
        }
        DeleteDC(hdc);
        if (stopped == (frame > 0)) return 1;
        if (!stopped) return 0;
    }
    return 1;
}
