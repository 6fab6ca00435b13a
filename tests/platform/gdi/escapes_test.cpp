// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/counts.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/surface.h"
#include "printer_dc_fixture.h"

namespace {

using namespace platform::headless;
using platform::FindText;

// What the abort procedure saw, and how many times it lets the job go on.
struct AbortProbe {
    // One entry is added for each call, so the size also serves as the number of calls so far.
    std::vector<HDC> dcs;
    std::vector<int16_t> codes;
    // The number of calls answered with yes. The default is far above what these tests ask for, so
    // a test that wants a refusal lowers it.
    int goOnFor = 1000;
    bool deleteDc = false;
};
// The abort procedure receives just a DC and a code, so what it records has to live in a global.
AbortProbe gProbe;

// The call is recorded before the count is compared, so the current call is included. With goOnFor
// at 1, the first call gives 1 <= 1 and returns 1, and the second gives 2 <= 1 and returns 0.
BOOL ProbeAbortProc(HDC hdc, int16_t code) {
    gProbe.dcs.push_back(hdc);
    gProbe.codes.push_back(code);
    if (gProbe.deleteDc) DeleteDC(hdc);
    return static_cast<int>(gProbe.dcs.size()) <= gProbe.goOnFor ? 1 : 0;
}

// Escape takes its input as an untyped data pointer, so the procedure's address has to be cast to
// travel through it.
const void* AsEscapeData(ABORTPROC_FN proc) { return reinterpret_cast<const void*>(proc); }

class EscapesTest : public PrinterDcTest {
protected:
    void SetUp() override {
        PrinterDcTest::SetUp();
        // The probe outlives each test, so calls and settings left by the one before are cleared
        // here.
        gProbe = AbortProbe{};
    }
};

TEST_F(EscapesTest, CreateDcOpensTheBackendsPrinterWithItsThreeNames) {
    ASSERT_NE(OpenPrinter(), 0);
    const auto job = backend->lastPrintJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->driver, "PSCRIPT");
    EXPECT_EQ(job->device, "Office Printer");
    EXPECT_EQ(job->port, "LPT1:");
}

TEST_F(EscapesTest, NoBackendOrNoPrinterGivesNoDc) {
    // The counts are taken before both failures and compared after them, so a DC entry left behind
    // by a failed CreateDC would show.
    const auto before = platform::CurrentGdiCounts();
    backend->printersAvailable = false;
    EXPECT_EQ(CreateDC("PDF", "PDF", "/tmp/out.pdf", nullptr), 0);
    platform::SetDrawingBackend(nullptr);
    EXPECT_EQ(CreateDC("PDF", "PDF", "/tmp/out.pdf", nullptr), 0);
    EXPECT_EQ(platform::CurrentGdiCounts(), before);
}

TEST_F(EscapesTest, ACompleteJobPassesTheDocumentNameAndSpoolsThePage) {
    // The printer asks three times whether to go on. That is why the probe below holds three DCs
    // and three codes, each code 0.
    backend->printerSettings.keepGoingCalls = 3;
    ASSERT_NE(OpenPrinter(), 0);
    const char szMessage[] = "PAF Pedigree";
    EXPECT_GT(Escape(hdc, SETABORTPROC, 0, AsEscapeData(ProbeAbortProc), nullptr), 0);
    // 12 is the length of the name without its closing zero.
    EXPECT_GT(Escape(hdc, STARTDOC, 12, szMessage, nullptr), 0);
    // The text is drawn before NEWFRAME, which completes the page, and so it is found in the first
    // framed page.
    TextOut(hdc, 0, 0, "Pedigree Chart", 14);
    EXPECT_GT(Escape(hdc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_GT(Escape(hdc, ENDDOC, 0, nullptr, nullptr), 0);

    const auto job = backend->lastPrintJob();
    EXPECT_EQ(job->documentName, "PAF Pedigree");
    EXPECT_EQ(job->calls,
              (std::vector<PrinterCall>{PrinterCall::StartDoc, PrinterCall::NewFrame, PrinterCall::EndDoc}));
    ASSERT_EQ(job->framedPages.size(), 1u);
    EXPECT_TRUE(FindText(job->framedPages[0], "Pedigree Chart"));
    EXPECT_EQ(gProbe.dcs, (std::vector<HDC>{hdc, hdc, hdc}));
    EXPECT_EQ(gProbe.codes, (std::vector<int16_t>{0, 0, 0}));
}

TEST_F(EscapesTest, TheDocumentNameIsTheFirstInCountBytes) {
    ASSERT_NE(OpenPrinter(), 0);
    // The count is shorter than the string, so the name has to be cut by the count and not by the
    // closing zero.
    Escape(hdc, STARTDOC, 3, "PAF Pedigree", nullptr);
    EXPECT_EQ(backend->lastPrintJob()->documentName, "PAF");
}

// No SETABORTPROC is sent. The printer still asks twice, and both questions must be answered with
// yes for the page to finish.
TEST_F(EscapesTest, WithoutAnAbortProcedureThePageGoesOn) {
    backend->printerSettings.keepGoingCalls = 2;
    ASSERT_NE(OpenPrinter(), 0);
    Escape(hdc, STARTDOC, 12, "PAF Pedigree", nullptr);
    EXPECT_GT(Escape(hdc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_EQ(backend->lastPrintJob()->keepGoingCalled, 2);
    EXPECT_FALSE(backend->lastPrintJob()->abandoned);
}

TEST_F(EscapesTest, AnAbortProcedureReturningZeroAbandonsThePage) {
    backend->printerSettings.keepGoingCalls = 5;
    // The printer would ask five times, but the second answer is no, so the remaining three
    // questions are not asked. The abandoned page is not among the framed pages.
    gProbe.goOnFor = 1;
    ASSERT_NE(OpenPrinter(), 0);
    Escape(hdc, SETABORTPROC, 0, AsEscapeData(ProbeAbortProc), nullptr);
    Escape(hdc, STARTDOC, 12, "PAF Pedigree", nullptr);
    EXPECT_EQ(Escape(hdc, NEWFRAME, 0, nullptr, nullptr), SP_APPABORT);
    EXPECT_EQ(gProbe.dcs.size(), 2u);  // asked again after its first yes, then stopped
    const auto job = backend->lastPrintJob();
    EXPECT_TRUE(job->abandoned);
    EXPECT_TRUE(job->framedPages.empty());
}

// The printer's settings fix each result in advance, and the values must pass through Escape
// unchanged, errors included. NEWFRAME still reaches the printer after STARTDOC has failed. The
// unknown escape 999 gives 0.
TEST_F(EscapesTest, TheResultsThePrinterGivesComeBackAsTheyAre) {
    backend->printerSettings.startDocResult = SP_ERROR;
    backend->printerSettings.newFrameResult = SP_USERABORT;
    backend->printerSettings.endDocResult = 0;
    ASSERT_NE(OpenPrinter(), 0);
    EXPECT_EQ(Escape(hdc, STARTDOC, 12, "PAF Pedigree", nullptr), SP_ERROR);
    EXPECT_EQ(Escape(hdc, NEWFRAME, 0, nullptr, nullptr), SP_USERABORT);
    EXPECT_EQ(Escape(hdc, ENDDOC, 0, nullptr, nullptr), 0);
    EXPECT_EQ(Escape(hdc, 999, 0, nullptr, nullptr), 0);
}

TEST_F(EscapesTest, EscapesOnAScreenDcOrAStaleDcFail) {
    HeadlessSurface screen;
    const HDC screenDc = platform::CreateSurfaceDC(screen);
    EXPECT_EQ(Escape(screenDc, STARTDOC, 12, "PAF Pedigree", nullptr), 0);
    EXPECT_EQ(Escape(screenDc, SETABORTPROC, 0, AsEscapeData(ProbeAbortProc), nullptr), 0);
    DeleteDC(screenDc);
    // The handle was deleted just above, so this covers a stale DC, and the next call covers a
    // null one.
    EXPECT_EQ(Escape(screenDc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_EQ(Escape(0, ENDDOC, 0, nullptr, nullptr), 0);
}

TEST_F(EscapesTest, DeletingTheDcFromTheAbortProcedureIsSafe) {
    backend->printerSettings.keepGoingCalls = 2;
    // The probe deletes the DC on its first call, in the middle of NEWFRAME. The page must still
    // finish with a positive result, and the second question must still reach the procedure, with
    // a handle that no longer exists.
    gProbe.deleteDc = true;
    // Taken before the printer is opened, so the last check shows that the DC's entry is gone
    // although the test itself did not free it.
    const auto before = platform::CurrentGdiCounts();
    ASSERT_NE(OpenPrinter(), 0);
    Escape(hdc, SETABORTPROC, 0, AsEscapeData(ProbeAbortProc), nullptr);
    Escape(hdc, STARTDOC, 12, "PAF Pedigree", nullptr);
    EXPECT_GT(Escape(hdc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_EQ(gProbe.dcs.size(), 2u);
    EXPECT_FALSE(DeleteDC(hdc));  // already gone
    // The fixture's handle is cleared so that it no longer names the deleted DC.
    hdc = 0;
    EXPECT_EQ(platform::CurrentGdiCounts(), before);
}

}  // namespace
