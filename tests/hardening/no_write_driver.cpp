// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session of the program on the headless back end, for the test that watches its file
// operations: opens the database "db" of the working directory through the Open dialog, walks
// several ancestors, changes the generations, goes to a RIN, shows menu help, prints on the fake
// printer and cancels a second Open. Exit status 0 when every step showed what it should.
//   hardening_no_write_driver   (run in the database's parent directory)
#include <cstdio>
#include <cstring>
#include <string>

#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "platform/user/user.h"
#include "shell/commands.h"
#include "state/view_state.h"
#include "tests/hardening/headless_program.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "no_write_driver: %s\n", what);
    ++failures;
}

void Choose(hardening::HeadlessProgram& program, WPARAM command) {
    program.windows().chooseMenuItem(program.mainWindow(), command);
}

void ClickSlot(hardening::HeadlessProgram& program, int n) {
    const RECT& r = rectHitArea[n];
    program.windows().click(program.mainWindow(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    program.Pump();
}

}  // namespace

int main() {
    hardening::ResetProgramState();
    hardening::HeadlessProgram program(1000, 700);
    const HWND hwnd = program.mainWindow();

    Choose(program, kCmdOpen);
    program.dialogs().doubleClickEntry(202, "[db]");
    program.dialogs().pressButton(IDOK);
    program.Pump();
    const std::string title = program.windows().frame(hwnd)->title;
    Check(title.size() > 4 && title.compare(title.size() - 4, 4, "/db]") == 0, "the title names the database");
    Check(TafelIndividual[1].RIN == 1 && TafelIndividual[1].Surname[0] != 0, "RIN 1 is shown after Open");

    for (int step = 0; step < 6; ++step) {
        const int slot = 2 + step % 2;
        const uint16_t ancestor = TafelIndividual[slot].RIN;
        if (ancestor == 0) break;
        ClickSlot(program, slot);
        Check(TafelOneRIN == ancestor && TafelIndividual[1].RIN == ancestor, "a click makes the ancestor the root");
    }

    for (WPARAM generations : {kCmdGenerations6, kCmdGenerationsAuto, kCmdGenerations2, kCmdGenerations4})
        Choose(program, generations);
    program.windows().resize(hwnd, 1200, 900);
    program.Pump();

    Choose(program, kCmdGoToRIN);
    program.dialogs().type(101, "23");
    program.dialogs().pressButton(IDOK);
    program.Pump();
    Check(TafelIndividual[1].RIN == 23, "Go to RIN 23");
    Choose(program, kCmdGoToPrimary);
    program.Pump();
    Check(TafelIndividual[1].RIN == 1, "back to the primary person");

    program.windows().highlightMenuItem(hwnd, kCmdPrint);
    program.windows().closeMenu(hwnd);
    program.session().drawing().defaultPrinterValue = "Printer,fake,LPT1:";
    Choose(program, kCmdPrint);
    program.Pump();
    const auto job = program.session().drawing().lastPrintJob();
    Check(job && job->framedPages.size() == 1, "one printed page");

    Choose(program, kCmdOpen);
    program.dialogs().pressKey(VK_ESCAPE);
    program.Pump();
    Check(TafelIndividual[1].RIN == 1 && std::strstr(CurrentDirectory, "/db") != nullptr, "a cancelled Open keeps it");

    std::printf("no_write_driver: %s\n", failures == 0 ? "every step as expected" : "FAILED");
    return failures == 0 ? 0 : 1;
}
