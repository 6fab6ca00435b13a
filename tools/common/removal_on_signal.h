// SPDX-License-Identifier: GPL-3.0-or-later
// Files and folders a tool makes for a moment (a new output before it takes the output's name, a
// private folder), removed when a signal ends the tool, so that nothing of its own is left behind.
#pragma once

#include <string>

// From here on SIGINT, SIGTERM, SIGHUP and SIGPIPE remove what is registered and then end the tool
// by the same signal as before (one the caller had ignored stays ignored). SIGXFSZ no longer ends
// the tool: the write that crossed the file-size limit fails with EFBIG, and the error path cleans up.
void RemoveOnSignals();

// Removes what is registered now, for an end that is not by a signal (out of memory).
void RemoveRegisteredNow();

// Registers a name in a held folder (a descriptor the caller keeps open) while the object lives.
// A registered folder is removed with the files directly in it.
class RemovedOnSignal {
public:
    RemovedOnSignal(int folder, const std::string& name, bool isFolder);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

private:
    int slot_;  // -1 when all slots were taken (never, with the few things a tool makes at once)
};
