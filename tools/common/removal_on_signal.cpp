// SPDX-License-Identifier: GPL-3.0-or-later
// The handler runs only async-signal-safe calls: unlinkat, openat, getdents64, close, raise.
#include "tools/common/removal_on_signal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// Keeps a fixed table of names that RemovedOnSignal objects fill and free, and empties it through
// RemoveRegistered, either from the signal handler or from RemoveRegisteredNow. The table is
// static, so the handler needs no allocation. Until RemoveOnSignals has run, a registration alone
// changes nothing about how a signal ends the tool.
constexpr int kSlots = 8;
constexpr size_t kLongestName = 255;

struct Slot {
    std::atomic<bool> used{false};
    int folder = -1;
    bool isFolder = false;
    char name[kLongestName + 1] = {};
};

Slot gSlots[kSlots];

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Removes the files directly in a folder, then the folder.
void RemoveFolder(int parent, const char* name) {
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        alignas(8) char buffer[4096];
        // One call returns as many whole records as fit; 0 at the end of the folder, or a negative
        // result on an error, stops the loop.
        for (long n; (n = syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0;) {
            for (long at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
                const char* entryName = entry->d_name;
                // With flags 0 a subfolder is not removed, and the folder holding it then stays
                // too.
                if (std::strcmp(entryName, ".") != 0 && std::strcmp(entryName, "..") != 0) unlinkat(fd, entryName, 0);
                at += entry->d_reclen;
            }
        }
        close(fd);
    }
    unlinkat(parent, name, AT_REMOVEDIR);
}

void RemoveRegistered() {
    for (Slot& slot : gSlots) {
        // The exchange claims the slot in one step, so a handler that interrupts this loop does
        // not take the same slot again.
        if (!slot.used.exchange(false)) continue;
        if (slot.isFolder) RemoveFolder(slot.folder, slot.name);
        else unlinkat(slot.folder, slot.name, 0);
    }
}

void RemoveAndEnd(int signal) {
    const int saved = errno;
    RemoveRegistered();
    // Ends by the signal itself once the handler returns, as the caller expects.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    // The signal is blocked while its own handler runs, so it stays pending until the return; the
    // default action must be set before that.
    raise(signal);
    errno = saved;
}

void FailWrites(int) {}

}  // namespace

void RemoveOnSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    // Blocks all four during the handler, so that a second one cannot end the tool halfway through
    // the removal.
    for (const int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
    for (const int signal : kEndingSignals) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
    struct sigaction writes {};
    writes.sa_handler = FailWrites;
    writes.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &writes, nullptr);
}

void RemoveRegisteredNow() { RemoveRegistered(); }

RemovedOnSignal::RemovedOnSignal(int folder, const std::string& name, bool isFolder) : slot_(-1) {
    if (name.size() > kLongestName) return;
    for (int k = 0; k < kSlots; k++) {
        Slot& slot = gSlots[k];
        if (slot.used.load()) continue;
        slot.folder = folder;
        slot.isFolder = isFolder;
        std::memcpy(slot.name, name.c_str(), name.size() + 1);
        // Set last: a signal arriving before this finds the slot unused and skips its half-written
        // fields.
        slot.used.store(true);
        slot_ = k;
        return;
    }
}

RemovedOnSignal::~RemovedOnSignal() {
    // Frees the slot only. The file is the caller's matter: ReplaceWhole has renamed or unlinked
    // it by now.
    if (slot_ >= 0) gSlots[slot_].used.store(false);
}
