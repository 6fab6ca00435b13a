// SPDX-License-Identifier: GPL-3.0-or-later
// The history of roots: Back, Forward, a new root after a Back, and the oldest roots dropped.
#include "shell/root_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The roots from the oldest, with the current one in brackets.
std::vector<int> Held() {
    std::vector<int> roots;
    for (int16_t k = 0; k < RootHistory.Count; k++) {
        const int rin = RootHistory.Roots[(RootHistory.First + k) % ROOT_HISTORY_SIZE];
        roots.push_back(k == RootHistory.Current ? -rin : rin);
    }
    return roots;
}

TEST(RootHistoryTest, BackAndForwardWalkTheRootsAndANewRootAfterABackDropsWhatLayAhead) {
    StartRootHistory(1);
    EXPECT_FALSE(CanGoBack());
    EXPECT_FALSE(CanGoForward());
    EXPECT_EQ(GoBack(), 0);
    for (uint16_t rin : {5, 5, 9, 12}) RememberRoot(rin);  // the same root twice is one step
    EXPECT_EQ(Held(), (std::vector<int>{1, 5, 9, -12}));
    EXPECT_EQ(GoBack(), 9);
    EXPECT_EQ(GoBack(), 5);
    EXPECT_TRUE(CanGoForward());
    EXPECT_EQ(GoForward(), 9);
    EXPECT_EQ(GoBack(), 5);
    EXPECT_EQ(GoBack(), 1);
    EXPECT_FALSE(CanGoBack());
    EXPECT_EQ(GoBack(), 0);
    EXPECT_EQ(GoForward(), 5);
    RememberRoot(5);  // the current root again changes nothing, the forward part stays
    EXPECT_EQ(Held(), (std::vector<int>{1, -5, 9, 12}));
    RememberRoot(30);
    EXPECT_EQ(Held(), (std::vector<int>{1, 5, -30}));
    EXPECT_FALSE(CanGoForward());
    EXPECT_EQ(GoForward(), 0);
    StartRootHistory(1);  // a database opened anew
    EXPECT_EQ(Held(), (std::vector<int>{-1}));
}

TEST(RootHistoryTest, HoldsTheLastThousandRoots) {
    StartRootHistory(1);
    for (uint16_t rin = 2; rin <= 1500; rin++) RememberRoot(rin);
    EXPECT_EQ(RootHistory.Count, ROOT_HISTORY_SIZE);
    int steps = 0;
    uint16_t oldest = 1500;
    while (CanGoBack()) {
        oldest = GoBack();
        steps++;
    }
    EXPECT_EQ(steps, ROOT_HISTORY_SIZE - 1);
    EXPECT_EQ(oldest, 501);
    for (int k = 0; k < 10; k++) GoForward();
    RememberRoot(7);  // drops the forward part, ring positions and all
    EXPECT_EQ(RootHistory.Count, 12);
    EXPECT_EQ(GoBack(), 511);
}

}  // namespace
