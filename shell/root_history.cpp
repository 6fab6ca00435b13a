// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/root_history.h"

// Keeps the roots in a ring addressed by age: RootAt turns an index counted from the oldest into a
// slot, so Current and Count need no wrapping. Back and Forward move only Current.
ROOT_HISTORY RootHistory;

static uint16_t& RootAt(int16_t k) { return RootHistory.Roots[(RootHistory.First + k) % ROOT_HISTORY_SIZE]; }

void StartRootHistory(uint16_t rin) {
    RootHistory.First = 0;
    RootHistory.Count = 1;
    RootHistory.Current = 0;
    RootHistory.Roots[0] = rin;
}

void RememberRoot(uint16_t rin) {
    ROOT_HISTORY& h = RootHistory;
    if (h.Count == 0) {
        StartRootHistory(rin);
        return;
    }
    if (RootAt(h.Current) == rin) return;
    h.Count = static_cast<int16_t>(h.Current + 1);
    // With First 0 and Current 999, First becomes 1 and Count 999; the new root then lands in slot
    // (1 + 999) % 1000 = 0, the oldest's.
    if (h.Count == ROOT_HISTORY_SIZE) {
        h.First = static_cast<int16_t>((h.First + 1) % ROOT_HISTORY_SIZE);
        h.Count--;
    }
    RootAt(h.Count) = rin;
    h.Current = h.Count;
    h.Count++;
}

bool CanGoBack() { return RootHistory.Count > 0 && RootHistory.Current > 0; }
bool CanGoForward() { return RootHistory.Current + 1 < RootHistory.Count; }

uint16_t GoBack() {
    if (!CanGoBack()) return 0;
    return RootAt(--RootHistory.Current);
}

uint16_t GoForward() {
    if (!CanGoForward()) return 0;
    return RootAt(++RootHistory.Current);
}
