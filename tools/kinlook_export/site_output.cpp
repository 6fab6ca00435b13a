// SPDX-License-Identifier: GPL-3.0-or-later
// The charts are painted by child processes side by side, each its share one after another (the
// toolkit and the pedigree table are the program's own globals), each writing its pages itself.
#include "tools/kinlook_export/site_output.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "data/database_pass.h"
#include "tools/kinlook_export/database_hold.h"
#include "tools/kinlook_export/gedcom_text.h"
#include "tools/kinlook_export/site_assets.h"
#include "tools/kinlook_export/site_chart.h"
#include "tools/kinlook_export/site_folder.h"
#include "tools/kinlook_export/site_html.h"
#include "tools/kinlook_export/site_pages.h"
#include "tools/kinlook_export/site_people.h"
#include "tools/kinlook_export/site_processes.h"
#include "tools/kinlook_export/toolkit.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void NoteStopSignal(int signal) { stopSignal = signal; }

// While the site is written, a signal that would end the process only asks it to stop, so that the
// new folder can be removed first.
class StopSignals {
public:
    StopSignals() {
        struct sigaction action {};
        action.sa_handler = NoteStopSignal;
        sigemptyset(&action.sa_mask);
        for (size_t k = 0; k < std::size(kStopSignals); k++) {
            sigaction(kStopSignals[k], nullptr, &old_[k]);
            // A signal the caller ignored stays ignored.
            if (old_[k].sa_handler != SIG_IGN) sigaction(kStopSignals[k], &action, nullptr);
        }
    }
    ~StopSignals() {
        for (size_t k = 0; k < std::size(kStopSignals); k++) sigaction(kStopSignals[k], &old_[k], nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Ends the process by the signal that asked it to stop, its old action restored.
    [[noreturn]] void EndBy(int signal) {
        for (size_t k = 0; k < std::size(kStopSignals); k++) sigaction(kStopSignals[k], &old_[k], nullptr);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        _exit(128 + signal);
    }

private:
    struct sigaction old_[std::size(kStopSignals)]{};
};

// Shown on a terminal only, once the run has taken a second.
class Progress {
public:
    explicit Progress(size_t total) : total_(total), shown_(isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}
    void Show(size_t written) {
        if (!shown_) return;
        const Clock::time_point now = Clock::now();
        if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        Print(written);
    }
    void End(size_t written) {
        if (last_ == Clock::time_point()) return;
        Print(written);
        std::fputc('\n', stderr);
    }

private:
    void Print(size_t written) const {
        std::fprintf(stderr, "\rwritten %s of %s pages", GroupedNumber(static_cast<unsigned>(written)).c_str(),
                     GroupedNumber(static_cast<unsigned>(total_)).c_str());
        std::fflush(stderr);
    }
    size_t total_;
    bool shown_;
    Clock::time_point start_;
    Clock::time_point last_{};
};

// Enough painters that each has some dozens of charts, at most one per core.
constexpr size_t kChartsPerPainter = 64;

unsigned PainterCount(size_t pages) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::clamp<size_t>((pages + kChartsPerPainter - 1) / kChartsPerPainter, 1, cores));
}

// The persons in the order their charts are painted: each after a parent, depth first down the
// families, so that one painter's next charts show mostly persons whose texts it has just measured.
std::vector<uint16_t> PaintOrder(const SitePeople& people) {
    std::vector<uint16_t> order;
    order.reserve(people.order.size());
    std::vector<bool> seen(people.persons.size(), false);
    std::vector<uint16_t> stack;
    for (uint32_t r = 1; r < people.persons.size(); r++) {
        if (!people.persons[r].present || seen[r]) continue;
        stack.push_back(static_cast<uint16_t>(r));
        seen[r] = true;
        while (!stack.empty()) {
            const uint16_t rin = stack.back();
            stack.pop_back();
            order.push_back(rin);
            for (const FAMILY_MARRIAGE& marriage : people.persons[rin].family.Marriages)
                for (uint16_t child : marriage.Children) {
                    if (seen[child] || !people.persons[child].present) continue;
                    seen[child] = true;
                    stack.push_back(child);
                }
        }
    }
    return order;
}

// One painter's share of the pages: painted, made and written in turn.
int PaintPages(const SiteFolder& folder, const SitePeople& people, std::span<const uint16_t> rins, int16_t generations,
               std::atomic<uint32_t>& done) {
    if (!StartSiteCharts().empty()) return kWorkerChartFailed;
    for (uint16_t rin : rins) {
        const std::string chart = SiteChartSvg(rin, generations, people.persons);
        if (chart.empty()) return kWorkerChartFailed;
        const std::string page = PersonPage(people, rin, chart);
        if (const int error = SiteFolder::WriteFile(folder.persons(), std::to_string(rin) + ".html", page); error != 0)
            return error;
        done++;
    }
    return 0;
}

std::string CannotWrite(const ExportOptions& options, int error) {
    return "cannot write \"" + options.outputFile + "\": " + std::strerror(error);
}

int WriteSiteFiles(const SiteFolder& folder, const SitePeople& people) {
    for (const auto& [name, text] :
         {std::pair<const char*, std::string>{"index.html", IndexPage(people)},
          {"site.css", kSiteStylesheet},
          {"search.js", kSiteSearchScript},
          {kSiteMarker, "A web site written by kinlook-export; the next run replaces it.\n"}})
        if (const int error = SiteFolder::WriteFile(folder.folder(), name, text); error != 0) return error;
    return 0;
}

}  // namespace

std::string WriteSiteOutput(const ExportOptions& options) {
    if (!GedcomTextReady()) return "cannot convert texts from Windows-1252: the system's iconv has no converter";
    // The toolkit starts in the painters only: this process forks them and must hold no thread.
    if (!ToolkitBuilt()) return kNoToolkitError;
    StopSignals signals;
    // Named before the pass changes into the database's directory.
    SiteFolder folder;
    if (std::string error = folder.Open(options.outputFile); !error.empty()) return error;
    OpenDatabasePass();
    const SitePeople people = ReadSitePeople();
    CloseDatabasePass();
    if (std::string error = DatabaseReadError(); !error.empty()) return error;
    PrepareToolkit();
    if (const int error = WriteSiteFiles(folder, people); error != 0) return CannotWrite(options, error);

    const std::vector<uint16_t> order = PaintOrder(people);
    if (stopSignal != 0) {
        folder.Abandon();
        signals.EndBy(stopSignal);
    }
    const unsigned painters = PainterCount(order.size());
    Progress progress(order.size());
    uint32_t written = 0;
    const int result = RunWorkers(
        painters,
        [&](unsigned k, std::atomic<uint32_t>& done) {
            const size_t first = order.size() * k / painters, last = order.size() * (k + 1) / painters;
            return PaintPages(folder, people, std::span(order).subspan(first, last - first), options.generations, done);
        },
        [&](uint32_t done) {
            written = done;
            progress.Show(done);
        },
        [] { return stopSignal != 0; });
    progress.End(written);

    std::string error;
    if (result == kWorkerChartFailed) error = "cannot paint the charts";
    else if (result == kWorkerDied) error = "a painter of the charts ended unexpectedly";
    else if (result != 0) error = CannotWrite(options, result);
    if (stopSignal != 0) {
        folder.Abandon();
        EndToolkit();
        signals.EndBy(stopSignal);
    }
    if (!error.empty()) {
        folder.Abandon();
        return error;
    }
    error = folder.Commit();
    // A signal during the swap waited for it: the site is whole, and the signal still ends the run.
    if (stopSignal != 0) {
        EndToolkit();
        signals.EndBy(stopSignal);
    }
    return error;
}
