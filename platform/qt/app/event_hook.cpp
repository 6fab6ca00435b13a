// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/app/event_hook.h"

#include <utility>

namespace platform::qt {

void QtEventHook::Install(QObject& target, Handler handler) {
    // Owned by the target as its child.
    new QtEventHook(target, std::move(handler));
}

QtEventHook::QtEventHook(QObject& target, Handler handler) : QObject(&target), handler_(std::move(handler)) {
    target.installEventFilter(this);
}

bool QtEventHook::eventFilter(QObject* watched, QEvent* event) {
    return watched != nullptr && event != nullptr && handler_(*watched, *event);
}

}  // namespace platform::qt
