// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop font as the viewer takes it, measured by the program's own drawing back end offscreen
// with the fonts of the environment it is started in (the end-to-end session's), printed as shell
// assignments:
//   text_height=N     the system font's height and external leading in pixels, the chart's line
//   desktop_face=...  the face fontconfig gave for the desktop font
#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/qt/app/install.h"
#include "platform/user/user.h"

namespace {
LRESULT MeasureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}
}  // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::qt::Install();
    // A window's device context starts with the system font, as the chart's does.
    WNDCLASS wc{};
    wc.lpfnWndProc = MeasureProc;
    wc.lpszClassName = "DesktopFont";
    if (!RegisterClass(&wc)) return 1;
    const HWND hwnd = CreateWindow("DesktopFont", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 0, nullptr);
    const HDC hdc = hwnd != 0 ? GetDC(hwnd) : 0;
    if (hdc == 0) return 1;
    TEXTMETRIC tm{};
    const BOOL measured = GetTextMetrics(hdc, &tm);
    ReleaseDC(hwnd, hdc);
    DestroyWindow(hwnd);
    if (!measured) return 1;
    std::string face = QFontInfo(QGuiApplication::font()).family().toStdString();
    // Quoted for the shell: a face name holds no single quote.
    if (face.find('\'') != std::string::npos) return 1;
    std::printf("text_height=%d\ndesktop_face='%s'\n", tm.tmHeight + tm.tmExternalLeading, face.c_str());
    platform::qt::Uninstall();
    return 0;
}
