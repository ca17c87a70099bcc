/*
 * Checks the scores that evaluateA and evaluateB give to small hand-made positions. The expected
 * values are built from the pattern counts of the position itself: a weighted sum for each
 * player's rule, plus a bonus for fours and fives. The cases vary the side to move and the
 * remaining depth, on which the bonus for a four depends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "players/Evaluation.h"
#include "support/Stones.h"

namespace tarnwick {
namespace {

using testing::place;
using testing::Stone;

// Black's closed four (8..11, 8) blocked by white at (7, 8): one window of four, no white four.
const std::vector<Stone> closedBlackFour{{7, 8, -1}, {8, 8, 1}, {9, 8, 1}, {10, 8, 1}, {11, 8, 1}};

struct EvalCase {
    const char* name;
    std::vector<Stone> stones;
    int stepNum;
    int depth;
    Score a, b;
};

class EvaluationTest : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvaluationTest, ScoresByEachPlayersRule) {
    const auto& c = GetParam();
    // stepNum is given apart from the stones, as it settles whose turn it is: with the same five
    // stones, 6 makes it black's turn and 5 white's.
    const Position pos = place(c.stones, c.stepNum);
    EXPECT_EQ(evaluateA(pos, c.depth), c.a);
    EXPECT_EQ(evaluateB(pos, c.depth), c.b);
}

// The weights are 5, 25, 125 and 625 for windows holding one to four stones. A lone stone in the
// centre lies in 5 windows in each of 4 directions, so it scores 20 * 5 = 100.
Score baseA(const Position& p) {
    Score s = 0, w = 1;
    for (int i = 1; i <= 4; ++i) {
        w *= 5;
        s += w * (p.patterns(i, black) - p.patterns(i, white));
    }
    return s;
}

// Only twos and threes count here, so a lone stone scores 0 and a four adds nothing outside the
// bonus.
Score baseB(const Position& p) {
    return 25 * (p.patterns(2, black) - p.patterns(2, white)) +
           125 * (p.patterns(3, black) - p.patterns(3, white));
}

// These constants are initialised from top to bottom, so the position must stay below its stones
// and above the scores taken from it.
const Position fourPos = place(closedBlackFour, 6);
const Score fourA = baseA(fourPos), fourB = baseB(fourPos);
const Score bonus = winScore + 5000 + 3125;

INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluationTest,
    ::testing::Values(EvalCase{"EmptyBoard", {}, 0, 0, 0, 0},
                      EvalCase{"CentreStone", {{8, 8, 1}}, 1, 0, 100, 0},
                      EvalCase{"FourOfTheSideToMoveAtALeaf", closedBlackFour, 6, 0, fourA + bonus,
                               fourB + bonus},
                      EvalCase{"FourAboveTheLeaves", closedBlackFour, 6, 1, fourA, fourB},
                      EvalCase{"FourOfTheSideNotToMove", closedBlackFour, 5, 0, fourA, fourB}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Evaluation, FourWithBothEndsFreeCountsTwice) {
    const Position pos = place({{8, 8, 1}, {9, 8, 1}, {10, 8, 1}, {11, 8, 1}}, 4);
    // The windows 7 to 11 and 8 to 12 each hold all four stones, hence 3125 twice in the bonus.
    ASSERT_EQ(pos.patterns(4, black), 2);
    EXPECT_EQ(evaluateA(pos, 0), baseA(pos) + winScore + 5000 + 2 * 3125);
    EXPECT_EQ(evaluateB(pos, 0), baseB(pos) + winScore + 5000 + 2 * 3125);
}

TEST(Evaluation, BlackToMoveTakesTheBlackFourBonusOverAWhiteFour) {
    std::vector<Stone> stones = closedBlackFour;
    for (int x = 8; x <= 11; ++x) stones.push_back({x, 12, -1});
    // This stone blocks one end of white's four and leaves it a single window, 7 to 11.
    stones.push_back({12, 12, 1});
    const Position pos = place(stones, 10);
    ASSERT_EQ(pos.patterns(4, white), 1);
    EXPECT_EQ(evaluateA(pos, 0), baseA(pos) + bonus);
}

TEST(Evaluation, FivesOutweighEverythingAndWhiteIsTestedFirst) {
    std::vector<Stone> stones;
    for (int x = 2; x <= 6; ++x) stones.push_back({x, 2, 1});
    Position blackFive = place(stones, 5);
    // Depth 3 is above the leaves, where a four earns no bonus, but a five still does.
    EXPECT_EQ(evaluateA(blackFive, 3),
              baseA(blackFive) + infScore + 5000 + 3125 * blackFive.patterns(4, black));
    for (int x = 2; x <= 6; ++x) stones.push_back({x, 12, -1});
    const Position both = place(stones, 10);
    // Step 10 makes it black's turn, yet white's five decides the score and black's earns no
    // bonus.
    EXPECT_EQ(evaluateB(both, 0), baseB(both) - infScore - 5000 - 3125 * both.patterns(4, white));
}

}  // namespace
}  // namespace tarnwick
