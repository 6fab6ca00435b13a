// SPDX-License-Identifier: GPL-3.0-or-later
// The roots the user has walked through, as a web browser keeps its pages: Back returns to the
// previous root, Forward undoes a Back, and a new root after a Back drops what lay ahead. The
// number of generations and its mode are not part of it.
#pragma once

#include <cstdint>

constexpr int16_t ROOT_HISTORY_SIZE = 1000;

struct ROOT_HISTORY {
    uint16_t Roots[ROOT_HISTORY_SIZE];  // a ring: the oldest root at First
    int16_t First;
    int16_t Count;    // roots held, 0 before a database is open
    int16_t Current;  // 0 .. Count - 1, counted from the oldest
};

extern ROOT_HISTORY RootHistory;

// A database opened: its first root is all the history holds.
void StartRootHistory(uint16_t rin);
// A root shown: remembered after the current one, unless it is the current one. The forward part
// goes; past ROOT_HISTORY_SIZE roots the oldest goes.
void RememberRoot(uint16_t rin);
bool CanGoBack();
bool CanGoForward();
// The root one step back or forward, which becomes the current one; 0 when there is none.
uint16_t GoBack();
uint16_t GoForward();
