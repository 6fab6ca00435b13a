// SPDX-License-Identifier: GPL-3.0-or-later
// The default printer: the profile's [windows] device and how GetPrinterDC cuts it into its parts.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/headless/drawing_backend.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"
#include "print/print_job.h"

namespace {

// Puts a fresh headless backend in place for each test and removes it afterwards, so a printer
// value set by one test can't leak into the next. Tests write the profile value through backend_,
// then read it back with GetProfileString or let GetPrinterDC open a printer from it.
class DefaultPrinter : public ::testing::Test {
protected:
    void SetUp() override { backend_ = platform::headless::InstallHeadlessDrawingBackend(); }
    void TearDown() override { platform::SetDrawingBackend(nullptr); }

    std::shared_ptr<platform::headless::HeadlessDrawingBackend> backend_;
};

TEST_F(DefaultPrinter, ProfileOffersOnlyTheDeviceOfWindows) {
    backend_->defaultPrinterValue = "PDF,CUPS,PDF";
    char buffer[80];
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, sizeof buffer), 12);
    EXPECT_STREQ(buffer, "PDF,CUPS,PDF");
    // Section and key match whatever their case. The result is the length without the terminator:
    // 3 + 1 + 4 + 1 + 3 = 12.
    EXPECT_EQ(GetProfileString("Windows", "DEVICE", ",,,", buffer, sizeof buffer), 12);
    EXPECT_STREQ(buffer, "PDF,CUPS,PDF");

    // A different key or section falls back to the caller's default, even while a printer value is
    // set.
    EXPECT_EQ(GetProfileString("windows", "spooler", "yes", buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "yes");
    EXPECT_EQ(GetProfileString("devices", "device", ",,,", buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, ",,,");

    backend_->defaultPrinterValue.reset();
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, ",,,");
    // With no backend installed at all, the lookup must still answer with the default.
    platform::SetDrawingBackend(nullptr);
    EXPECT_EQ(GetProfileString("windows", "device", "none", buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "none");
}

TEST_F(DefaultPrinter, ProfileValueIsCutToTheBuffer) {
    backend_->defaultPrinterValue = "PDF,CUPS,PDF";
    // The x filling makes a write past the given size visible.
    char buffer[8] = "xxxxxxx";
    // Size 5 leaves room for four characters and the terminator at index 4, so index 5 must keep
    // its x.
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, 5), 4);
    EXPECT_STREQ(buffer, "PDF,");
    EXPECT_EQ(buffer[5], 'x');
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
    // The call with size 1 left a terminator here; the y shows that size 0 writes nothing, not
    // even a terminator.
    buffer[0] = 'y';
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", buffer, 0), 0);
    EXPECT_EQ(buffer[0], 'y');
    EXPECT_EQ(GetProfileString("windows", "device", ",,,", nullptr, 80), 0);
}

struct PrinterCase {
    const char* name;
    std::optional<std::string> value;  // the profile's value; none: the key is missing
    bool printer;                      // a context is asked for
    const char* device;
    const char* driver;
    const char* port;
};

// Found by GoogleTest through the argument's namespace, so a failure shows the case name instead
// of raw bytes.
void PrintTo(const PrinterCase& c, std::ostream* os) { *os << c.name; }

class PrinterValue : public DefaultPrinter, public ::testing::WithParamInterface<PrinterCase> {};

TEST_P(PrinterValue, GivesTheDeviceDriverAndPort) {
    const PrinterCase& c = GetParam();
    // An empty optional clears the value, which is how KeyMissing takes the key away.
    backend_->defaultPrinterValue = c.value;
    const HDC hdc = GetPrinterDC();
    if (!c.printer) {
        EXPECT_EQ(hdc, 0);
        // A zero handle is not enough: no print job may have been started either.
        EXPECT_TRUE(backend_->printJobs().empty());
        return;
    }
    ASSERT_NE(hdc, 0);
    ASSERT_EQ(backend_->printJobs().size(), 1u);
    const auto job = backend_->lastPrintJob();
    EXPECT_EQ(job->device, c.device);
    EXPECT_EQ(job->driver, c.driver);
    EXPECT_EQ(job->port, c.port);
    EXPECT_TRUE(DeleteDC(hdc));
}

// "PDF,CUPS," takes 9 of the 79 characters kept, leaving 70 of these 100, hence the offset of 30
// in the expected port. That case keeps a pointer into this string, so it must outlive the tests.
const std::string kLongPort(100, 'p');

INSTANTIATE_TEST_SUITE_P(
    Profile, PrinterValue,
    ::testing::Values(
        PrinterCase{"ThreeParts", "HP LaserJet III,HPPCL5A,LPT1:", true, "HP LaserJet III", "HPPCL5A", "LPT1:"},
        PrinterCase{"BlankAfterCommaKept", "HP LaserJet III, HPPCL5A, LPT1:", true, "HP LaserJet III", " HPPCL5A",
                    " LPT1:"},
        PrinterCase{"TwoCommasInARow", "HP LaserJet III,,HPPCL5A,LPT1:", true, "HP LaserJet III", "HPPCL5A", "LPT1:"},
        PrinterCase{"LeadingCommasSkipped", ",,PDF,CUPS,PDF", true, "PDF", "CUPS", "PDF"},
        PrinterCase{"FourthPartIgnored", "PDF,CUPS,PDF,extra", true, "PDF", "CUPS", "PDF"},
        PrinterCase{"CutTo79Characters", "PDF,CUPS," + kLongPort, true, "PDF", "CUPS", kLongPort.c_str() + 30},
        PrinterCase{"OnlyCommas", ",,,", false, "", "", ""},
        PrinterCase{"TwoParts", "HP LaserJet III,HPPCL5A", false, "", "", ""},
        PrinterCase{"KeyMissing", std::nullopt, false, "", "", ""}),
    [](const ::testing::TestParamInfo<PrinterCase>& info) { return std::string(info.param.name); });

// The value has all three parts, so the zero handle comes from the unavailable printer, not from
// the parsing.
TEST_F(DefaultPrinter, NoContextWhenThePrinterCannotBeOpened) {
    backend_->defaultPrinterValue = "PDF,CUPS,PDF";
    backend_->printersAvailable = false;
    EXPECT_EQ(GetPrinterDC(), 0);
}

}  // namespace
