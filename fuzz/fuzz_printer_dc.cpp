// SPDX-License-Identifier: GPL-3.0-or-later
// The profile's [windows] device value, any bytes: GetPrinterDC opens the printer named by its
// first three comma-separated parts, untrimmed, or none, and never more than one DC.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/gdi/counts.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/drawing_backend.h"
#include "print/print_job.h"

namespace {

// The value as the 80-byte buffer holds it, cut with "," as the only separator.
std::vector<std::string> ExpectedParts(const std::string& value) {
    const std::string held = value.substr(0, std::min(strnlen(value.c_str(), value.size()), size_t{79}));
    std::vector<std::string> parts;
    size_t at = 0;
    while (parts.size() < 3) {
        at = held.find_first_not_of(',', at);
        if (at == std::string::npos) break;
        const size_t end = held.find(',', at);
        parts.push_back(held.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end;
    }
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string value(reinterpret_cast<const char*>(data), size);
    auto backend = platform::headless::InstallHeadlessDrawingBackend();
    backend->defaultPrinterValue = value;
    const platform::GdiCounts before = platform::CurrentGdiCounts();

    const HDC hdc = GetPrinterDC();
    const std::vector<std::string> parts = ExpectedParts(value);
    if (parts.size() < 3) {
        FUZZ_CHECK(hdc == 0 && backend->printJobs().empty(), "a printer from fewer than three parts");
    } else {
        FUZZ_CHECK(hdc != 0 && backend->printJobs().size() == 1, "no printer from three parts");
        const auto job = backend->lastPrintJob();
        FUZZ_CHECK(job->device == parts[0] && job->driver == parts[1] && job->port == parts[2],
                   "the parts were not passed on as they stand");
        FUZZ_CHECK(platform::CurrentGdiCounts().dcs == before.dcs + 1, "one DC for one printer");
        FUZZ_CHECK(DeleteDC(hdc) != 0, "the printer DC could not be deleted");
    }
    FUZZ_CHECK(platform::CurrentGdiCounts() == before, "a DC was left over");
    platform::SetDrawingBackend(nullptr);
    return 0;
}
