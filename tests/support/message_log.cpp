// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/message_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/user/user.h"

namespace {

// Records the messages that reach windows using LoggingWindowProc and compares them with expected
// lists. The window procedure appends to one log; a check picks out the kinds it watches, in the
// order they came, and then empties the whole log, so the next check sees only what arrives after
// it. Log and handler are shared by the whole process, so a test that must not see an earlier
// one's messages or handler calls ResetMessageLog first.
std::vector<LoggedMessage>& Log() {
    static std::vector<LoggedMessage> messages;
    return messages;
}

// Returned by reference so that callers can assign to it. While it is empty, messages go to
// DefWindowProc.
MessageHandler& Handler() {
    static MessageHandler current;
    return current;
}

std::string Hex(unsigned long value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%lX", value);
    return text;
}

// lParam is cut to 32 bits for display, so -1 reads 0xFFFFFFFF whatever the width of LPARAM.
std::string Describe(const LoggedMessage& m) {
    return MessageName(m.message) + "(hwnd " + std::to_string(m.hwnd) + ", wParam " + Hex(m.wParam) + ", lParam " +
           Hex(static_cast<uint32_t>(m.lParam)) + ")";
}

// Names only what the expectation fixes; a window of 0 or a parameter without a value is left out,
// as Matches does not compare it.
std::string Describe(const ExpectedMessage& m) {
    std::string text = MessageName(m.message);
    std::string parameters;
    const auto add = [&](const std::string& part) { parameters += (parameters.empty() ? "" : ", ") + part; };
    if (m.hwnd != 0) add("hwnd " + std::to_string(m.hwnd));
    if (m.wParam) add("wParam " + Hex(*m.wParam));
    if (m.lParam) {
        add("lParam " + Hex(static_cast<uint32_t>(*m.lParam)));
        if (m.lParamMask != ~LPARAM{0}) parameters += " under mask " + Hex(static_cast<uint32_t>(m.lParamMask));
    }
    return parameters.empty() ? text : text + "(" + parameters + ")";
}

template <typename T>
std::string Listed(const std::vector<T>& messages) {
    if (messages.empty()) return "  (none)\n";
    std::string text;
    for (size_t i = 0; i < messages.size(); ++i) text += "  " + std::to_string(i) + ": " + Describe(messages[i]) + "\n";
    return text;
}

// A window of 0 fits any window, and a parameter is compared only if it holds a value, which may
// be 0. The mask applies to both sides: an expected lParam of 0x10005 under mask 0xFFFF fits
// 0x20005, as both leave 5.
bool Matches(const ExpectedMessage& expected, const LoggedMessage& got) {
    if (expected.message != got.message) return false;
    if (expected.hwnd != 0 && expected.hwnd != got.hwnd) return false;
    if (expected.wParam && *expected.wParam != got.wParam) return false;
    if (expected.lParam && (*expected.lParam & expected.lParamMask) != (got.lParam & expected.lParamMask)) return false;
    return true;
}

std::vector<LoggedMessage> OfKinds(const std::vector<UINT>& kinds) {
    std::vector<LoggedMessage> found;
    for (const LoggedMessage& m : Log())
        if (std::find(kinds.begin(), kinds.end(), m.message) != kinds.end()) found.push_back(m);
    return found;
}

bool Compare(const std::vector<ExpectedMessage>& expected, const std::vector<UINT>& kinds, const char* file, int line) {
    const std::vector<LoggedMessage> got = OfKinds(kinds);
    // The messages were copied out above, so the log can be emptied whether or not they match.
    Log().clear();
    bool same = got.size() == expected.size();
    // Entered only when the sizes are equal, so expected[i] exists for each i; it stops at the
    // first difference.
    for (size_t i = 0; same && i < got.size(); ++i) same = Matches(expected[i], got[i]);
    if (!same) {
        std::string watched;
        for (UINT kind : kinds) watched += (watched.empty() ? "" : ", ") + MessageName(kind);
        // Reports at the caller's place and does not end the test; the caller learns the outcome
        // from the result.
        ADD_FAILURE_AT(file, line) << "the messages of the kinds " << watched << " differ from the list.\nExpected:\n"
                                   << Listed(expected) << "Got:\n"
                                   << Listed(got);
    }
    return same;
}

}  // namespace

LRESULT LoggingWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Logged before it is handled, so messages sent during the handling come after the one that
    // caused them.
    Log().push_back({hwnd, message, wParam, lParam});
    if (Handler()) return Handler()(hwnd, message, wParam, lParam);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void ResetMessageLog() {
    Log().clear();
    Handler() = nullptr;
}

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

void ClearMessageLog() { Log().clear(); }

bool ExpectSequence(const std::vector<ExpectedMessage>& expected, const std::vector<UINT>& absent, const char* file,
                    int line) {
    // Watches the expected kinds and the absent ones, each once. With WM_SIZE and WM_PAINT
    // expected and WM_CLOSE absent, a WM_ENABLE in between is ignored, but a WM_CLOSE makes three
    // messages against two and fails.
    std::vector<UINT> kinds;
    const auto watch = [&](UINT kind) {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    };
    for (const ExpectedMessage& m : expected) watch(m.message);
    for (UINT kind : absent) watch(kind);
    return Compare(expected, kinds, file, line);
}

bool ExpectNone(const std::vector<UINT>& kinds, const char* file, int line) {
    return ExpectSequence({}, kinds, file, line);
}

std::vector<LoggedMessage> TakeLogged(const std::vector<UINT>& kinds) {
    std::vector<LoggedMessage> found = OfKinds(kinds);
    // Messages of other kinds are dropped here too, not kept for a later call.
    Log().clear();
    return found;
}

std::string MessageName(UINT message) {
    static const std::pair<UINT, const char*> kNames[] = {
        {WM_NULL, "WM_NULL"},
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_SIZE, "WM_SIZE"},
        {WM_ENABLE, "WM_ENABLE"},
        {WM_SETTEXT, "WM_SETTEXT"},
        {WM_GETTEXT, "WM_GETTEXT"},
        {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
        {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_QUIT, "WM_QUIT"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_GETDLGCODE, "WM_GETDLGCODE"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {WM_INITDIALOG, "WM_INITDIALOG"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_MENUSELECT, "WM_MENUSELECT"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_USER, "WM_USER"},
    };
    for (const auto& [value, name] : kNames)
        if (value == message) return name;
    // WM_USER itself is in the table. Above it the offset is given in decimal, up to WM_USER+255,
    // and other values come out in hex.
    if (message > WM_USER && message < WM_USER + 0x100) return "WM_USER+" + std::to_string(message - WM_USER);
    return Hex(message);
}
