// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/app/event_queue.h"

namespace platform::qt {

void QtEventQueue::deliver() {
    while (!reports_.empty()) {
        // Moved out and popped before it runs, so a report that pushes more, or calls deliver
        // itself, finds a consistent queue.
        const std::function<void()> report = std::move(reports_.front());
        reports_.pop_front();
        report();
    }
}

}  // namespace platform::qt
