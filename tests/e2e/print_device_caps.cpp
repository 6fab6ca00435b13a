// SPDX-License-Identifier: GPL-3.0-or-later
// The default printer as the viewer finds it, through the same back end and print service: the
// profile's [windows] device value and the printer context's page (the printable area) in pixels.
//
//   print_device_caps   prints "device=<value>" and, when a printer context can be made,
//                       "horzres=<W> vertres=<H> dpix=<X> dpiy=<Y>"; exits 1 when there is none
#include <cstdio>
#include <cstdlib>

#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/qt/app/install.h"
#include "platform/user/user.h"
#include "print/print_job.h"

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::qt::Install();

    char device[80];
    GetProfileString("windows", "device", "", device, sizeof device);
    std::printf("device=%s\n", device);

    const HDC hdc = GetPrinterDC();
    if (hdc == 0) return 1;
    std::printf("horzres=%d vertres=%d dpix=%d dpiy=%d\n", GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, VERTRES),
                GetDeviceCaps(hdc, LOGPIXELSX), GetDeviceCaps(hdc, LOGPIXELSY));
    DeleteDC(hdc);
    return 0;
}
