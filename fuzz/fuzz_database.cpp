// SPDX-License-Identifier: GPL-3.0-or-later
// Three database files of arbitrary bytes and a root: the table filled for six generations and
// compared with what the bytes say, the person index with a search and the root's family checked
// against them too, the display strings of every slot, a paint of the main
// window's chart and a printed page on the headless fake printer. Afterwards no DC, pen, font or
// window may be left over.
#include <cstring>
#include <string>

#include "data/pedigree_table.h"
#include "fuzz/database_input.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/person_checks.h"
#include "fuzz/reference_pedigree.h"
#include "platform/user/user.h"
#include "print/print_job.h"
#include "shell/commands.h"
#include "state/view_state.h"
#include "tests/hardening/headless_program.h"
#include "tests/hardening/live_objects.h"
#include "tests/support/temp_dir.h"
#include "text/display_vars.h"

namespace {

// One directory of this process for the files of each input, removed at exit.
const std::filesystem::path& ScratchDirectory() {
    static const TempDir scratch;
    return scratch.path();
}

template <size_t N>
bool Terminated(const char (&field)[N]) {
    return strnlen(field, N) < N;
}

void CheckDisplayStrings(int j) {
    const TAFEL_INDIVIDUAL& s = TafelIndividual[j];
    FUZZ_CHECK(Terminated(s.DisplayName) && Terminated(s.DisplayBirthDate) && Terminated(s.DisplayBirthPlace) &&
                   Terminated(s.DisplayMarriageDate) && Terminated(s.DisplayMarriagePlace) &&
                   Terminated(s.DisplayDeathDate) && Terminated(s.DisplayDeathPlace),
               "a display string runs past its field");
    if (s.RIN == 0 || j % 2 != 0)
        FUZZ_CHECK(s.DisplayMarriageDate[0] == 0 && s.DisplayMarriagePlace[0] == 0, "marriage strings of an odd slot");
    if (s.RIN == 0) FUZZ_CHECK(s.DisplayName[0] == 0 && s.DisplayBirthDate[0] == 0, "strings of an empty slot");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzz::DecodeDatabaseInput(data, size);
    if (!input) return 0;
    fuzz::WriteDatabaseFiles(*input, ScratchDirectory());

    hardening::ResetProgramState();
    hardening::HeadlessProgram program(input->width, input->height);
    const HWND hwnd = program.mainWindow();
    std::strcpy(CurrentDirectory, ScratchDirectory().c_str());

    // The table for six generations, as the click on a root would fill it.
    iMaxShownTafel = TAFEL_LAST_SLOT;
    EmptyTafel();
    UPDATETAFEL(input->root);
    const std::string difference = fuzz::TableDifference(*input, TAFEL_LAST_SLOT);
    FUZZ_CHECK(difference.empty(), difference.c_str());

    // The same files read whole: the list of persons, a search and the root's family.
    const std::string personDifference = fuzz::PersonIndexDifference(*input);
    FUZZ_CHECK(personDifference.empty(), personDifference.c_str());

    const hardening::LiveObjects before = hardening::CurrentLiveObjects();
    const HDC hdc = GetDC(hwnd);
    const int16_t titles = (input->flags & fuzz::kTitlesOff) != 0 ? 0 : 1;
    for (int16_t j = 0; j < TAFEL_SLOTS; ++j) {
        UPDATEDISPLAYVARS(hdc, input->displayWidth, titles, j);
        CheckDisplayStrings(j);
    }
    ReleaseDC(hwnd, hdc);
    FUZZ_CHECK(hardening::CurrentLiveObjects() == before, "the display pass left an object behind");

    iGenerations = static_cast<int16_t>(input->generations);
    iGenerationsAuto = (input->flags & fuzz::kAutoGenerations) != 0 ? 1 : 0;
    Repaint(hwnd);
    FUZZ_CHECK(iGenerations >= 2 && iGenerations <= 6, "generations out of range after a paint");
    for (int j = 1; j <= iMaxShownTafel; ++j) CheckDisplayStrings(j);
    FUZZ_CHECK(hardening::CurrentLiveObjects() == before, "the paint left an object behind");

    program.session().drawing().defaultPrinterValue = "Fuzz Printer,fake,LPT1:";
    FUZZ_CHECK(PrintPedigree(hwnd) == 0, "the page did not print");
    const auto job = program.session().drawing().lastPrintJob();
    FUZZ_CHECK(job && job->framedPages.size() == 1, "one page per job");
    for (int j = 1; j <= 15; ++j) CheckDisplayStrings(j);
    FUZZ_CHECK(hardening::CurrentLiveObjects() == before, "the print job left an object behind");
    return 0;
}
