// SPDX-License-Identifier: GPL-3.0-or-later
// Print, Pedigree as the viewer runs it, on the Qt back end off-screen and the print service that
// CUPS_SERVER names: how long until a box shows, and what the box says.
//
//   print_failure_check   prints "box=<the box's sentence>" and "after=<ms>" (from the command to the
//                         box) once a box shows, answers it No, and then "result=<the command's result>";
//                         "box=" alone when the job ended without one. Exits 1 when the command hangs
//                         for more than a minute.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/app/install.h"
#include "platform/user/user.h"
#include "print/print_job.h"
#include "resources/resource_table.h"
#include "state/view_state.h"

namespace {

LRESULT MainProc(HWND hwnd, UINT messg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, messg, wParam, lParam);
}

// The box: the shown top-level window captioned "Kinlook"; its first label holds the sentence.
QWidget* ShownBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Kinlook")) return widget;
    return nullptr;
}

}  // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::qt::Install();
    RegisterResources(KinlookResources());
    hInst1 = 1;
    WNDCLASS wc{};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = hInst1;
    wc.lpszClassName = "FailureCheck";
    if (!RegisterClass(&wc)) return 1;
    const HWND hwnd =
        CreateWindow("FailureCheck", "Kinlook For Windows", WS_OVERLAPPEDWINDOW, 0, 0, 640, 400, 0, 0, hInst1, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);

    QElapsedTimer clock;
    bool answered = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (clock.elapsed() > 60000) std::_Exit(1);
        QWidget* box = answered ? nullptr : ShownBox();
        if (box == nullptr) return;
        answered = true;
        const QLabel* top = nullptr;  // the sentence stands above the question
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (top == nullptr || label->mapTo(box, QPoint()).y() < top->mapTo(box, QPoint()).y()) top = label;
        const QString sentence = top != nullptr ? top->text() : QString();
        std::printf("box=%s\nafter=%lld\n", sentence.toUtf8().constData(), static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
        box->close();  // as the frame's close button: No
    });
    watch.start(10);
    clock.start();
    const int16_t result = PrintPedigree(hwnd);
    if (!answered) std::printf("box=\n");
    std::printf("result=%d\n", result);
    DestroyWindow(hwnd);
    platform::qt::Uninstall();
    return 0;
}
