/*
 * Checks a pattern summary predicted before a stone is placed against the one read from the tables
 * afterwards, and pins the weights of both base scores on small boards.
 */
#include <gtest/gtest.h>

#include <random>

#include "players/PatternSummary.h"

namespace tarnwick {
namespace {

// The leaf shortcut must give exactly what placing the stone and summarising would.
TEST(PatternSummary, ALeafsSummaryEqualsTheSummaryWithTheStonePlaced) {
    std::mt19937 random(7);
    for (int game = 0; game < 30; ++game) {
        Position pos;
        for (int stones = 0; stones < 120; ++stones) {
            const int x = 1 + random() % 15, y = 1 + random() % 15;
            if (pos.stone(x, y) != 0) continue;
            const int c = random() % 2 ? black : white;
            // The prediction needs the tables as they stand before addStone changes them.
            const PatternSummary predicted =
                summaryAfter(pos, summarize(pos.patternTable()), x, y, c);
            pos.addStone(x, y, c);
            ASSERT_EQ(predicted, summarize(pos.patternTable())) << "game " << game;
        }
    }
}

// A lone stone at (8, 8) lies in 20 windows, so baseA is 20 * 5 = 100. White's corner stone lies
// in three, hence the 5 * 3; single stones add nothing to baseB.
TEST(PatternSummary, WeighsEachPlayersWindows) {
    Position pos;
    pos.addStone(8, 8, black);
    EXPECT_EQ(summarize(pos.patternTable()), (PatternSummary{100, 0, 0, 0}));
    pos.addStone(9, 8, black);
    pos.addStone(1, 1, white);
    const auto s = summarize(pos.patternTable());
    EXPECT_EQ(s.baseA, 5 * pos.patterns(1, black) + 25 * pos.patterns(2, black) - 5 * 3);
    EXPECT_EQ(s.baseB, 25 * pos.patterns(2, black));
}

}  // namespace
}  // namespace tarnwick
