// SPDX-License-Identifier: GPL-3.0-or-later
// Input that Qt's event handlers saw, held until the core reads input. Handlers only queue reports;
// processInput hands them to the core after Qt's event processing has returned, so no window
// procedure ever runs inside a Qt event handler.
#pragma once

#include <deque>
#include <functional>

namespace platform::qt {

class QtEventQueue {
public:
    void push(std::function<void()> report) { reports_.push_back(std::move(report)); }
    bool empty() const { return reports_.empty(); }
    // Runs the queued reports in order, also those queued while it runs.
    void deliver();

private:
    std::deque<std::function<void()>> reports_;
};

}  // namespace platform::qt
