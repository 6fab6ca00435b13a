// SPDX-License-Identifier: GPL-3.0-or-later
// Work shared out to child processes: the chart paint runs on the program's globals (the pedigree
// table, the window and its surface), so painting in parallel takes one process per painter.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

// What a worker returns: 0 when all went well, else an errno or one of these.
inline constexpr int kWorkerChartFailed = 254;
inline constexpr int kWorkerDied = 255;

// Runs work(k, done) for k = 0 .. count - 1, each in a child process forked for it; `done` is a
// counter the children share with this process, which calls progress(done) about ten times a
// second meanwhile. Before the fork this process must hold no thread. stop() is asked as often;
// when it turns true the children are killed. Returns the first worker's nonzero result, or 0.
int RunWorkers(unsigned count, const std::function<int(unsigned k, std::atomic<uint32_t>& done)>& work,
               const std::function<void(uint32_t done)>& progress, const std::function<bool()>& stop);
