// SPDX-License-Identifier: GPL-3.0-or-later
// A function called on every event of one object before the object sees it; true swallows the
// event. It belongs to that object and goes with it.
#pragma once

#include <QObject>
#include <functional>

namespace platform::qt {

class QtEventHook final : public QObject {
public:
    using Handler = std::function<bool(QObject& watched, QEvent& event)>;

    static void Install(QObject& target, Handler handler);

private:
    QtEventHook(QObject& target, Handler handler);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Handler handler_;
};

}  // namespace platform::qt
