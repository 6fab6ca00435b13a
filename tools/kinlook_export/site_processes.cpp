// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/site_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <new>
#include <vector>

namespace {

// Forks one child per worker index and watches over them from a single loop that reports progress,
// reaps and, if need be, kills. The counter is mapped before the first fork, so parent and
// children add to and read the same atomic. A pipe that carries no data serves as the wake-up for
// the last exit. After a failure or a stop the loop still runs until all children are reaped.
constexpr int kProgressMilliseconds = 100;
constexpr int kChildSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The shared counter, in memory that stays shared across the forks.
class SharedCounter {
public:
    SharedCounter() {
        memory_ =
            mmap(nullptr, sizeof(std::atomic<uint32_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        // When mmap fails counter_ stays null, which RunWorkers tests before returning errno.
        if (memory_ != MAP_FAILED) counter_ = new (memory_) std::atomic<uint32_t>(0);
    }
    ~SharedCounter() {
        if (memory_ != MAP_FAILED) munmap(memory_, sizeof(std::atomic<uint32_t>));
    }
    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;
    std::atomic<uint32_t>* get() const { return counter_; }

private:
    void* memory_ = MAP_FAILED;
    std::atomic<uint32_t>* counter_ = nullptr;
};

int ResultOf(int status) {
    // An exit status carries only 8 bits: a worker returning 256 would read as 0. A child ended by
    // a signal has no status and counts as kWorkerDied.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return kWorkerDied;
}

}  // namespace

int RunWorkers(unsigned count, const std::function<int(unsigned k, std::atomic<uint32_t>& done)>& work,
               const std::function<void(uint32_t done)>& progress, const std::function<bool()>& stop) {
    SharedCounter counter;
    if (counter.get() == nullptr) return errno;
    // Each child holds the pipe's writing end; it reads as ended when the last child is gone.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return errno;
    const pid_t parent = getpid();
    std::vector<pid_t> children;
    int result = 0;
    for (unsigned k = 0; k < count; k++) {
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            // A child never outlives the run that started it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The death signal covers only a parent that dies after prctl; if it died earlier, the
            // child already has another parent and must leave by itself.
            if (getppid() != parent) _exit(kWorkerDied);
            for (int signal : kChildSignals) {
                struct sigaction now {};
                sigaction(signal, nullptr, &now);
                // A handler inherited from the parent would run in the child, so it is reset; an
                // ignored signal stays ignored, as nohup expects for SIGHUP.
                if (now.sa_handler != SIG_IGN) std::signal(signal, SIG_DFL);
            }
            const int status = work(k, *counter.get());
            // _exit skips the atexit handlers and stdio buffers copied from the parent, so work
            // must flush its own output before it returns.
            _exit(status);
        }
        if (child < 0) {
            // Children already forked keep running; the nonzero result makes the loop below kill
            // and reap them.
            result = errno;
            break;
        }
        children.push_back(child);
    }
    // While the parent held its own writing end, the pipe would never read as ended.
    close(ends[1]);

    pollfd ended{ends[0], POLLIN, 0};
    std::vector<bool> reaped(children.size(), false);
    size_t running = children.size();
    for (bool stopped = false; running > 0;) {
        // Returns at once when the last child has ended.
        poll(&ended, 1, kProgressMilliseconds);
        progress(counter.get()->load());
        for (size_t k = 0; k < children.size(); k++) {
            int status = 0;
            if (reaped[k] || waitpid(children[k], &status, WNOHANG) != children[k]) continue;
            reaped[k] = true;
            running--;
            // The first failure reaped wins. After a stop the killed children would read as
            // kWorkerDied, so they are ignored and the result stays 0: the caller must know by
            // itself that it stopped the run.
            if (result == 0 && !stopped) result = ResultOf(status);
        }
        if (!stopped && running > 0 && (stop() || result != 0)) {
            stopped = true;
            // The number of a reaped child may already belong to another process, so only unreaped
            // ones get the signal.
            for (size_t k = 0; k < children.size(); k++)
                if (!reaped[k]) kill(children[k], SIGKILL);
        }
    }
    close(ends[0]);
    return result;
}
