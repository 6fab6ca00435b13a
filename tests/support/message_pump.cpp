// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/message_pump.h"

#include "platform/dialogs/dialogs.h"
#include "platform/headless/window_backend.h"
#include "platform/user/user.h"

// Drains the message queue by peeking, which returns at once when nothing waits, where GetMessage
// would block the test.
void DispatchQueuedMessages() {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
}

void PumpScriptedInput(platform::headless::HeadlessWindows& windows) {
    MSG msg;
    for (;;) {
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        } else if (windows.pendingSteps() == 0) {
            // An empty queue ends the loop only once no scripted step is pending; until then it
            // peeks again.
            return;
        }
    }
}

void PumpDialogInput(HWND dialog) {
    MSG msg;
    // The count is tested before the peek, so a 1001st message stays queued. What IsDialogMessage
    // handled must not be dispatched a second time.
    for (int i = 0; i < 1000 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i)
        if (!IsDialogMessage(dialog, &msg)) DispatchMessage(&msg);
}
