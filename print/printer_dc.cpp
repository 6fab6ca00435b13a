// SPDX-License-Identifier: GPL-3.0-or-later
// The default printer: [windows] device of the system profile, "device,driver,port".
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"
#include "print/print_job.h"

namespace {
char szPrinter[80];  // the profile value; its three parts are cut out of it in place
}

HDC GetPrinterDC() {
    GetProfileString("windows", "device", ",,,", szPrinter, sizeof szPrinter);

    // Runs of commas are one separator and parts keep their blanks; anything after the port is ignored.
    char* pNext = nullptr;
    const char* szDevice = strtok_r(szPrinter, ",", &pNext);
    const char* szDriver = szDevice ? strtok_r(nullptr, ",", &pNext) : nullptr;
    const char* szOutput = szDriver ? strtok_r(nullptr, ",", &pNext) : nullptr;
    if (szDevice == nullptr || szDriver == nullptr || szOutput == nullptr) return 0;

    return CreateDC(szDriver, szDevice, szOutput, nullptr);
}
