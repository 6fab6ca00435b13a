// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstring>

#include "data/pedigree_table.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/surface.h"
#include "text/display_vars.h"

namespace {

// Gives slots 1 to TAFEL_LAST_SLOT of the global table the same texts and dates, so each slot asks
// for the same fitting work and only the RIN differs; slot 0 is left as it was.
void FillSixGenerations() {
    for (int16_t j = 1; j <= TAFEL_LAST_SLOT; ++j) {
        TAFEL_INDIVIDUAL& slot = TafelIndividual[j];
        slot = TAFEL_INDIVIDUAL{};
        slot.RIN = static_cast<uint16_t>(j);
        strcpy(slot.Surname, "Quellenbrockart");
        strcpy(slot.Given1, "Johannes");
        slot.BirthDate = PAFDATE{12, 3, 1850, 1, 0};
        strcpy(slot.BirthPlace1, "Sankt Wendel");
        strcpy(slot.BirthPlace3, "Saarland");
        strcpy(slot.BirthPlace4, "Deutschland");
        slot.MarriageDate = PAFDATE{3, 6, 1875, 2, 0};
        strcpy(slot.MarriagePlace1, "Ottweiler");
        slot.DeathDate = PAFDATE{0, 19, 0, 0, 0};
        strcpy(slot.DeathPlace2, "Neunkirchen");
    }
}

// Step 6 of a paint of six generations on a 640 px wide window: 63 slots in a 102 px column.
void BM_FitSixGenerations(benchmark::State& state) {
    platform::headless::HeadlessSurface surface;
    const HDC hdc = platform::CreateSurfaceDC(surface);
    FillSixGenerations();
    for (auto _ : state) {
        // The width is what PaintChart passes: (640 - 2 * 5) / 6 gives columns of 105, less 3 is
        // 102. One iteration fits the whole chart, so the reported time is per paint, not per
        // slot.
        for (int16_t j = 1; j <= TAFEL_LAST_SLOT; ++j) UPDATEDISPLAYVARS(hdc, 102, 1, j);
        benchmark::DoNotOptimize(TafelIndividual[TAFEL_LAST_SLOT].DisplayName[0]);
    }
    // The DC goes before the surface it draws on, which lives until the function returns.
    DeleteDC(hdc);
}
BENCHMARK(BM_FitSixGenerations);

// One clipped text through the GDI, as the chart draws each of its lines.
void BM_ClippedText(benchmark::State& state) {
    platform::headless::HeadlessSurface surface;
    const HDC hdc = platform::CreateSurfaceDC(surface);
    SetBkMode(hdc, TRANSPARENT);
    SetTextAlign(hdc, TA_BASELINE);
    const RECT clip{7, 175, 161, 368};
    for (auto _ : state) {
        ExtTextOut(hdc, 7, 191, ETO_CLIPPED, &clip, "Born: 12 Mar 1850", 17, nullptr);
        // Emptying the record past 4096 entries bounds its memory in a long run and spreads the
        // cost of clearing over many draws.
        if (surface.record().operations.size() > 4096) surface.record().operations.clear();
    }
    DeleteDC(hdc);
}
BENCHMARK(BM_ClippedText);

}  // namespace
