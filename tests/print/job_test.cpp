// SPDX-License-Identifier: GPL-3.0-or-later
// The print command on the headless back end: its order of steps, its result, and Cancel while the
// page spools.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/pedigree_table.h"
#include "platform/gdi/counts.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/dialog_backend.h"
#include "platform/headless/install.h"
#include "platform/user/user.h"
#include "print/print_job.h"
#include "resources/resource_table.h"
#include "state/view_state.h"

using platform::headless::HeadlessDialogs;
using platform::headless::PrinterCall;

namespace {

// What the program's windows look like each time the printer asks whether to go on.
struct SpoolState {
    // Whether the printing dialog still exists after that call of the abort procedure.
    bool dialogAlive = false;
    // Whether the main window takes input again; it is disabled while the job runs.
    bool mainEnabled = false;
};

// The headless printers, with a look at the windows after every call of the abort procedure.
class ObservedPrinter final : public platform::PrintDevice {
public:
    // Takes over the real printer and passes every call on to it; newFrame alone does something
    // more.
    ObservedPrinter(std::unique_ptr<platform::PrintDevice> printer, std::function<void()> observe)
        : printer_(std::move(printer)), observe_(std::move(observe)) {}

    platform::Surface& page() override { return printer_->page(); }
    int startDoc(std::string_view name) override { return printer_->startDoc(name); }
    // Wraps the abort procedure. It runs first and the look comes after, so the look sees what the
    // procedure did, such as closing the dialog on Cancel. Its answer is kept and handed back
    // unchanged, so watching does not alter the job.
    int newFrame(const std::function<bool()>& keepGoing) override {
        return printer_->newFrame([&] {
            const bool goOn = keepGoing();
            observe_();
            return goOn;
        });
    }
    int endDoc() override { return printer_->endDoc(); }

private:
    std::unique_ptr<platform::PrintDevice> printer_;
    std::function<void()> observe_;
};

class ObservedBackend final : public platform::DrawingBackend {
public:
    // The wrapped back end is held by reference and belongs to the session, so no call may come
    // through here once the session is gone.
    ObservedBackend(platform::headless::HeadlessDrawingBackend& backend, std::function<void()> observe)
        : backend_(backend), observe_(std::move(observe)) {}

    std::unique_ptr<platform::Surface> createImageSurface(int width, int height, double ratio) override {
        return backend_.createImageSurface(width, height, ratio);
    }
    std::unique_ptr<platform::PrintDevice> openPrinter(std::string_view driver, std::string_view device,
                                                       std::string_view port) override {
        // A null printer stays null, so the caller still meets the case of a printer that cannot
        // be opened. The callback is copied and not moved, because one back end opens a printer
        // for each of several jobs.
        auto printer = backend_.openPrinter(driver, device, port);
        return printer ? std::make_unique<ObservedPrinter>(std::move(printer), observe_) : nullptr;
    }
    std::optional<std::string> defaultPrinter() override { return backend_.defaultPrinter(); }
    platform::PrintFailure printFailure() override { return backend_.printFailure(); }

private:
    platform::headless::HeadlessDrawingBackend& backend_;
    std::function<void()> observe_;
};

LRESULT MainWindowProc(HWND hwnd, UINT messg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, messg, wParam, lParam);
}

class PrintCommand : public ::testing::Test {
protected:
    // The order matters. Install comes first because the dialog session is built on its windows,
    // and the observing back end wraps its drawing back end. The resources must be registered
    // before a job opens a dialog.
    void SetUp() override {
        session_ = platform::headless::Install();
        dialogSession_ = std::make_unique<platform::headless::HeadlessDialogSession>(session_->windows());
        platform::SetDrawingBackend(std::make_shared<ObservedBackend>(session_->drawing(), [this] { Observe(); }));
        RegisterResources(KinlookResources());
        // The pedigree table is global and could hold people from an earlier test; the jobs here
        // print the empty chart.
        std::memset(TafelIndividual, 0, sizeof TafelIndividual);
        EmptyTafel();

        hInst1 = 1;
        WNDCLASS wc{};
        wc.lpfnWndProc = MainWindowProc;
        wc.hInstance = hInst1;
        wc.lpszClassName = "PrintTestMain";
        ASSERT_TRUE(RegisterClass(&wc));
        hwnd_ = CreateWindow("PrintTestMain", "Kinlook For Windows", WS_OVERLAPPEDWINDOW, 0, 0, 640, 400, 0, 0, hInst1,
                             nullptr);
        ASSERT_NE(hwnd_, 0);
        ShowWindow(hwnd_, SW_SHOWNORMAL);
        // Device, driver and port, divided by commas. The job's record names the first part as its
        // device.
        drawing().defaultPrinterValue = "Fake Printer,FAKE,LPT1:";
        // Counted last, when the main window is already up, so a difference later comes from the
        // job.
        countsBefore_ = platform::CurrentGdiCounts();
    }

    // The dialog session was built on the windows of the main session, so it has to go first.
    void TearDown() override {
        RegisterResources(nullptr);
        dialogSession_.reset();
        session_.reset();
    }

    // Runs inside PrintPedigree, after each call of the abort procedure. The dialog's caption,
    // owner and menu are read on the first call alone, and then the state of the windows is added.
    // When the first call has cancelled the job there is no dialog left, so dialogAlive is false
    // and the other fields keep their defaults.
    void Observe() {
        const HWND dialog = HeadlessDialogs::newestDialog();
        if (dialog != 0 && spooled_.empty()) {
            dialog_ = dialog;
            char caption[40] = "";
            GetWindowText(dialog, caption, sizeof caption);
            caption_ = caption;
            owner_ = GetParent(dialog);
            // EnableMenuItem returns the item's earlier state, so getting MF_GRAYED back shows
            // that Close was grey before this call.
            closeGreyed_ = EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_GRAYED) == MF_GRAYED;
        }
        spooled_.push_back({dialog != 0 && IsWindow(dialog) != 0, IsWindowEnabled(hwnd_) != 0});
    }

    platform::headless::HeadlessDrawingBackend& drawing() { return session_->drawing(); }

    // Answers the next failure box with `button`, keeping its caption and sentence.
    void AnswerFailureBox(uint16_t button) {
        // Both steps must be queued before PrintPedigree, since the box runs inside that call.
        // They are taken in order: the first reads the box while it is open, and the second
        // presses the button that closes it. An ASSERT in the first leaves just the lambda, not
        // the test.
        session_->windows().then([this] {
            const HWND box = HeadlessDialogs::newestDialog();
            ASSERT_NE(box, 0);
            char caption[40] = "";
            GetWindowText(box, caption, sizeof caption);
            boxCaptions_.push_back(caption);
            // Control 201 is the one that holds the box's sentence.
            const auto* text = dialogs().control(box, 201);
            ASSERT_NE(text, nullptr);
            boxTexts_.push_back(text->text);
            // Tells whether the printing dialog was still there when the box came up.
            boxOverPrintDialog_ = IsWindow(hDlgPrint) != 0;
        });
        dialogs().pressButton(button);
    }
    HeadlessDialogs& dialogs() { return dialogSession_->dialogs(); }

    // The job's whole record, and that it left no window disabled, dialog open or GDI object behind.
    std::shared_ptr<platform::headless::PrintJobRecord> Job() {
        // To be called once PrintPedigree has returned. These are EXPECTs, so the record comes
        // back even when one fails.
        EXPECT_TRUE(IsWindowEnabled(hwnd_));
        EXPECT_EQ(HeadlessDialogs::newestDialog(), 0);
        EXPECT_EQ(platform::CurrentGdiCounts(), countsBefore_);
        return drawing().lastPrintJob();
    }

    std::unique_ptr<platform::headless::HeadlessSession> session_;
    std::unique_ptr<platform::headless::HeadlessDialogSession> dialogSession_;
    HWND hwnd_ = 0;
    platform::GdiCounts countsBefore_;

    // Grows by one entry for each call of the abort procedure, across all jobs of one test.
    std::vector<SpoolState> spooled_;
    // One entry for each answered box, in order; a test with several jobs compares the whole list.
    std::vector<std::string> boxCaptions_;
    std::vector<std::string> boxTexts_;
    bool boxOverPrintDialog_ = false;
    HWND dialog_ = 0;
    std::string caption_;
    HWND owner_ = 0;
    bool closeGreyed_ = false;
};

TEST_F(PrintCommand, CompleteJobPrintsTheEmptyChartBeforeAnyDatabase) {
    // The printer asks twice whether to go on, which gives the two entries in spooled_ below.
    drawing().printerSettings.keepGoingCalls = 2;
    // PrintPedigree returns 0 for a finished job and 1 for one that failed or was cancelled.
    EXPECT_EQ(PrintPedigree(hwnd_), 0);

    const auto job = Job();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->device, "Fake Printer");
    EXPECT_EQ(job->documentName, "PAF Pedigree");
    EXPECT_EQ(job->calls,
              (std::vector<PrinterCall>{PrinterCall::StartDoc, PrinterCall::NewFrame, PrinterCall::EndDoc}));
    // A page moves to framedPages once its frame is complete. With an empty table it still carries
    // the form: the heading, the numbers and the 29 lines.
    ASSERT_EQ(job->framedPages.size(), 1u);
    const auto& page = job->framedPages[0];
    EXPECT_TRUE(platform::FindText(page, "Pedigree Chart").has_value());
    EXPECT_TRUE(platform::FindText(page, "15").has_value());
    EXPECT_EQ(platform::Lines(page).size(), 29u);
    EXPECT_EQ(bUserPrintAbort, 0);

    // While it spooled: the dialog shown over the disabled main window.
    ASSERT_EQ(spooled_.size(), 2u);
    for (const SpoolState& state : spooled_) {
        EXPECT_TRUE(state.dialogAlive);
        EXPECT_FALSE(state.mainEnabled);
    }
    EXPECT_EQ(caption_, "Pedigree Print");
    EXPECT_EQ(owner_, hwnd_);
    EXPECT_TRUE(closeGreyed_);
    // The handle was kept by Observe during the job and must be stale after it.
    EXPECT_FALSE(IsWindow(dialog_));
}

TEST_F(PrintCommand, RefusedStartDrawsNoPage) {
    // Both 0 and -1 from startDoc count as a refusal. Neither may lead to drawing, a new frame or
    // an end of the document.
    for (const int refusal : {0, -1}) {
        SCOPED_TRACE(refusal);
        drawing().printerSettings.startDocResult = refusal;
        AnswerFailureBox(IDNO);
        EXPECT_EQ(PrintPedigree(hwnd_), 1);
        const auto job = Job();
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->calls, std::vector<PrinterCall>{PrinterCall::StartDoc});
        EXPECT_TRUE(job->page.operations.empty());
        EXPECT_TRUE(job->framedPages.empty());
    }
    EXPECT_EQ(boxTexts_, (std::vector<std::string>{"The printer refused the job.", "The printer refused the job."}));
    // Nothing is left waiting, so each box did come up and took its two steps.
    EXPECT_EQ(session_->windows().pendingSteps(), 0u);
}

TEST_F(PrintCommand, FailedPageEndSendsNoDocumentEnd) {
    // The page is drawn and its end fails. The job must stop there, as EndDoc belongs to a job
    // whose page went through.
    drawing().printerSettings.newFrameResult = -1;
    // With no calls of the abort procedure, nothing takes messages while the page spools, so the
    // button press stays for the failure box.
    drawing().printerSettings.keepGoingCalls = 0;  // the box's answer waits for the box
    AnswerFailureBox(IDNO);
    EXPECT_EQ(PrintPedigree(hwnd_), 1);
    const auto job = Job();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->calls, (std::vector<PrinterCall>{PrinterCall::StartDoc, PrinterCall::NewFrame}));
    // Looks at job->page and not at framedPages, because the drawn page never got a finished
    // frame.
    EXPECT_TRUE(platform::FindText(job->page, "Pedigree Chart").has_value());
    // The box comes once the printing dialog is gone.
    EXPECT_EQ(boxCaptions_, std::vector<std::string>{"Kinlook"});
    EXPECT_EQ(boxTexts_, std::vector<std::string>{"The printer refused the job."});
    EXPECT_FALSE(boxOverPrintDialog_);
    EXPECT_EQ(session_->windows().pendingSteps(), 0u);
}

TEST_F(PrintCommand, NoPrinterNoJob) {
    // The first round has a printer string without its port, the second no string at all. Both
    // must end as having no default printer, before any job is recorded.
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        drawing().defaultPrinterValue = available ? std::optional<std::string>("Fake Printer,FAKE") : std::nullopt;
        AnswerFailureBox(IDNO);
        EXPECT_EQ(PrintPedigree(hwnd_), 1);
        EXPECT_TRUE(IsWindowEnabled(hwnd_));
        EXPECT_TRUE(drawing().printJobs().empty());
        EXPECT_EQ(HeadlessDialogs::newestDialog(), 0);
        EXPECT_EQ(session_->windows().pendingSteps(), 0u);
    }
    drawing().defaultPrinterValue = "Fake Printer,FAKE,LPT1:";
    // Now the string is complete but the printers are away, so the same sentence must come up a
    // third time.
    drawing().printersAvailable = false;
    AnswerFailureBox(IDNO);
    EXPECT_EQ(PrintPedigree(hwnd_), 1);
    EXPECT_TRUE(IsWindowEnabled(hwnd_));
    EXPECT_EQ(HeadlessDialogs::newestDialog(), 0);
    EXPECT_EQ(boxTexts_, std::vector<std::string>(3, "There is no default printer."));
    EXPECT_TRUE(dialogs().saveFileRequests.empty());
}

// Each reason the printing system gives has its own sentence; No, Escape and the frame's close
// button all decline the PDF file.
TEST_F(PrintCommand, EachFailureSaysWhatHappened) {
    // Without a printer the job fails before it starts. With one, startDoc refuses with -1 and the
    // sentence comes from the failure that the back end reports.
    const struct {
        platform::PrintFailure failure;
        bool printerFound;
        const char* text;
    } cases[] = {
        {platform::PrintFailure::NoPrinter, false, "There is no default printer."},
        {platform::PrintFailure::NoAnswer, false, "The print service does not answer."},
        {platform::PrintFailure::Password, false, "The printer needs a password, which Kinlook cannot give."},
        {platform::PrintFailure::NoAnswer, true, "The print service does not answer."},
        {platform::PrintFailure::Password, true, "The printer needs a password, which Kinlook cannot give."},
        {platform::PrintFailure::Refused, true, "The printer refused the job."},
    };
    // Goes through the three ways of declining in turn. Six rows take them as 0, 1, 2, 0, 1, 2, so
    // each is used twice.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        drawing().failure = c.failure;
        drawing().defaultPrinterValue =
            c.printerFound ? std::optional<std::string>("Fake Printer,FAKE,LPT1:") : std::nullopt;
        // Set again in every round, since the settings stay from one job to the next.
        drawing().printerSettings.startDocResult = c.printerFound ? -1 : 1;
        switch (n++ % 3) {
        case 0:
            AnswerFailureBox(IDNO);
            break;
        case 1:
            // AnswerFailureBox ends with a button press, so for Escape and the close button the
            // sentence is read by a step of its own, queued before the key or the close.
            session_->windows().then(
                [this] { boxTexts_.push_back(dialogs().control(HeadlessDialogs::newestDialog(), 201)->text); });
            dialogs().pressKey(VK_ESCAPE);
            break;
        case 2:
            session_->windows().then(
                [this] { boxTexts_.push_back(dialogs().control(HeadlessDialogs::newestDialog(), 201)->text); });
            dialogs().closeFrame();
            break;
        }
        EXPECT_EQ(PrintPedigree(hwnd_), 1);
        // Must stop the test here if no box came, because back() on an empty vector is undefined.
        ASSERT_FALSE(boxTexts_.empty());
        EXPECT_EQ(boxTexts_.back(), c.text);
        // A leftover step would be taken by the next round's box and shift all the answers after
        // it.
        EXPECT_EQ(session_->windows().pendingSteps(), 0u);
        EXPECT_EQ(HeadlessDialogs::newestDialog(), 0);
    }
    EXPECT_TRUE(dialogs().saveFileRequests.empty());
}

// Yes asks the desktop's save-file dialog for a name; a name the outputs never write (a database
// file's) gets a second box saying why, and no file.
TEST_F(PrintCommand, YesAsksWhereToSaveThePage) {
    drawing().defaultPrinterValue = std::nullopt;
    drawing().failure = platform::PrintFailure::NoPrinter;
    // No saveFileAnswer is set yet, so the file dialog gives no name. Giving up there still counts
    // as a failed print, with result 1.
    AnswerFailureBox(IDYES);  // Yes, then the save-file dialog is cancelled
    EXPECT_EQ(PrintPedigree(hwnd_), 1);
    ASSERT_EQ(dialogs().saveFileRequests.size(), 1u);
    const platform::SaveFileRequest& request = dialogs().saveFileRequests[0];
    EXPECT_EQ(request.owner, hwnd_);
    EXPECT_EQ(request.suggestedName, "pedigree.pdf");
    EXPECT_EQ(request.defaultExtension, "pdf");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(request.filters, (std::vector<std::pair<std::string, std::string>>{{"PDF files (*.pdf)", "*.pdf"}}));
    EXPECT_EQ(HeadlessDialogs::newestDialog(), 0);

    const std::string folder = ::testing::TempDir() + "/kinlook-save-refused";
    // Empties the folder first, so a file left by an earlier run cannot upset the last check.
    ASSERT_EQ(system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str()), 0);
    // The name of a database file, which the output refuses to write even though the user chose
    // it.
    dialogs().saveFileAnswer = folder + "/indiv2.dat";
    AnswerFailureBox(IDYES);
    std::string saveText;
    // Queued after the Yes, so it meets the second box. It writes to a local by reference, which
    // holds because the step runs inside PrintPedigree below. The OK that follows closes that box.
    session_->windows().then([this, &saveText] {
        const HWND box = HeadlessDialogs::newestDialog();
        ASSERT_NE(box, 0);
        saveText = dialogs().control(box, 201)->text;
    });
    dialogs().pressButton(IDOK);
    EXPECT_EQ(PrintPedigree(hwnd_), 1);
    // rfind with position 0 can match at the start alone, so this asks whether the text begins
    // with the sentence.
    EXPECT_EQ(saveText.rfind("The page could not be saved: ", 0), 0u) << saveText;
    EXPECT_NE(saveText.find("indiv2.dat"), std::string::npos) << saveText;
    EXPECT_EQ(session_->windows().pendingSteps(), 0u);
    // A result other than 0 from access means that the refused file was not created.
    EXPECT_NE(access((folder + "/indiv2.dat").c_str(), F_OK), 0);
}

enum class CancelBy { Button, Enter, Escape };

// Gives the cases readable names in the test list, where GoogleTest would put plain numbers.
std::string CancelName(const ::testing::TestParamInfo<CancelBy>& info) {
    switch (info.param) {
    case CancelBy::Button:
        return "CancelButton";
    case CancelBy::Enter:
        return "Enter";
    case CancelBy::Escape:
        return "Escape";
    }
    // Reached just for a value outside the enumerators; the function must still return something.
    return "";
}

class CancelWhileSpooling : public PrintCommand, public ::testing::WithParamInterface<CancelBy> {};

INSTANTIATE_TEST_SUITE_P(PrintDialog, CancelWhileSpooling,
                         ::testing::Values(CancelBy::Button, CancelBy::Enter, CancelBy::Escape), CancelName);

TEST_P(CancelWhileSpooling, AbandonsTheJobAndFreesTheMainWindowAtOnce) {
    // The printer would ask five times, so stopping after the first shows that the cancel took
    // effect at once.
    drawing().printerSettings.keepGoingCalls = 5;
    // The input is queued before the job starts and is taken by the abort procedure on its first
    // call. Enter cancels just as the button and Escape do.
    switch (GetParam()) {
    case CancelBy::Button:
        dialogs().pressButton(IDCANCEL);
        break;
    case CancelBy::Enter:
        dialogs().pressKey(VK_RETURN);
        break;
    case CancelBy::Escape:
        dialogs().pressKey(VK_ESCAPE);
        break;
    }
    // Input after the cancel waits: the abort procedure takes no more.
    bool laterInputTaken = false;
    session_->windows().then([&laterInputTaken] { laterInputTaken = true; });

    // No answer for a failure box is queued: a cancel by the user gives the result 1, but it
    // brings up no box.
    EXPECT_EQ(PrintPedigree(hwnd_), 1);
    const auto job = Job();
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->abandoned);
    // One call out of the possible five: after the refusal to go on, the printer does not ask
    // again.
    EXPECT_EQ(job->keepGoingCalled, 1);
    EXPECT_EQ(job->calls, (std::vector<PrinterCall>{PrinterCall::StartDoc, PrinterCall::NewFrame}));
    EXPECT_TRUE(job->framedPages.empty());
    ASSERT_EQ(spooled_.size(), 1u);
    // Observe looked right after the call that took the cancel. The dialog was already gone and
    // the main window enabled, so the user does not wait for the printer to finish.
    EXPECT_FALSE(spooled_[0].dialogAlive);
    EXPECT_TRUE(spooled_[0].mainEnabled);
    // The flag stays 1 after the job, and the next one has to clear it. hDlgPrint is zero, so no
    // stale dialog handle remains.
    EXPECT_EQ(bUserPrintAbort, 1);
    EXPECT_EQ(hDlgPrint, 0);

    EXPECT_FALSE(laterInputTaken);
    // The one step left is the later input queued above; the cancelled job did not take it.
    EXPECT_EQ(session_->windows().pendingSteps(), 1u);

    // The next job starts afresh.
    EXPECT_EQ(PrintPedigree(hwnd_), 0);
    EXPECT_EQ(bUserPrintAbort, 0);
}

}  // namespace
