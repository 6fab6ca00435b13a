// SPDX-License-Identifier: GPL-3.0-or-later
// One logging window procedure for the tests: every message it gets is logged, then handled as the
// test asks, and ExpectSequence compares what came since the last check with a whole list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win_types.h"

struct LoggedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// One message of an expected list: its kind and, where given, its parameters and its window.
// The lParam is compared under lParamMask, for messages that pack flags beside a handle.
struct ExpectedMessage {
    UINT message;
    std::optional<WPARAM> wParam = std::nullopt;
    std::optional<LPARAM> lParam = std::nullopt;
    LPARAM lParamMask = ~LPARAM{0};
    HWND hwnd = 0;  // 0: any window
};

using MessageHandler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// The procedure to register for a test class: it logs, then calls the handler, or without one
// DefWindowProc.
LRESULT LoggingWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Empties the log and drops the handler; a fixture calls it before and after each test.
void ResetMessageLog();
void SetMessageHandler(MessageHandler handler);
// Empties the log: what came before is no test's business.
void ClearMessageLog();

// Compares the messages logged since the last check, of the kinds the list names and of the absent
// kinds, with the list: the same messages in the same order, none more. A mismatch fails the test at
// the caller's line, listing the messages expected and the messages got. The log is emptied either
// way. True on a match.
// The builtins name the caller's line: clang 14 on libstdc++ 12 has no std::source_location.
bool ExpectSequence(const std::vector<ExpectedMessage>& expected, const std::vector<UINT>& absent = {},
                    const char* file = __builtin_FILE(), int line = __builtin_LINE());

// None of these kinds came since the last check: ExpectSequence with an empty list.
bool ExpectNone(const std::vector<UINT>& kinds, const char* file = __builtin_FILE(), int line = __builtin_LINE());

// The messages of these kinds since the last check, in order, for a check on what a toolkit sends in
// a number of its own choosing; the log is emptied.
std::vector<LoggedMessage> TakeLogged(const std::vector<UINT>& kinds);

// "WM_PAINT", or the number in hex for a message without a name here.
std::string MessageName(UINT message);
