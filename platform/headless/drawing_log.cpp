// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/drawing_log.h"

namespace platform::headless {
namespace {

// Copies out the calls of one kind, keeping their drawing order; the copies stay valid when the
// log changes or goes.
template <typename Call>
std::vector<Call> Only(const DrawingLog& log) {
    std::vector<Call> found;
    for (const DrawingCall& call : log.calls)
        if (const auto* match = std::get_if<Call>(&call)) found.push_back(*match);
    return found;
}

}  // namespace

std::vector<LoggedFill> Fills(const DrawingLog& log) { return Only<LoggedFill>(log); }
std::vector<LoggedLine> Lines(const DrawingLog& log) { return Only<LoggedLine>(log); }
std::vector<LoggedText> Texts(const DrawingLog& log) { return Only<LoggedText>(log); }

std::optional<LoggedText> FindText(const DrawingLog& log, std::string_view text) {
    // Texts returns a temporary vector, which the loop keeps alive; the match is returned as a
    // copy because that vector ends with the function.
    for (const LoggedText& logged : Texts(log))
        if (logged.text == text) return logged;
    return std::nullopt;
}

}  // namespace platform::headless
