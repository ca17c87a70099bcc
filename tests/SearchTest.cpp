#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "players/Evaluation.h"
#include "players/Player.h"
#include "players/ReferenceSearch.h"
#include "support/Stones.h"

namespace tarnwick {
namespace {

using testing::Stone;

class SearchTest : public ::testing::Test {
protected:
    void place(const std::vector<Stone>& stones) { pos = testing::place(stones); }

    MoveChoice answer(PlayerKind kind, int depth) { return chooseMove(search, pos, kind, depth); }

    Position pos;
    Search search{pos};
};

// Black to move with a closed four (8..11, 8), blocked by white at (7, 8); the completing cell
// is (12, 8). White's stones are scattered where they make nothing.
const std::vector<Stone> blackClosedFour{{8, 8, 1},  {7, 8, -1},  {9, 8, 1},  {1, 1, -1},
                                         {10, 8, 1}, {1, 15, -1}, {11, 8, 1}, {15, 1, -1}};

TEST_F(SearchTest, DepthZeroReturnsTheEvaluationAndChoosesNothing) {
    place(blackClosedFour);
    const Position before = pos;
    const MoveChoice choice = answer(PlayerKind::computerA, 0);
    EXPECT_EQ(choice.score, evaluateA(pos, 0));
    EXPECT_FALSE(choice.found());
    EXPECT_EQ(pos, before);
}

TEST_F(SearchTest, FullBoardReturnsTheScaledEvaluationWithoutScanning) {
    int c = black;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y) {
            pos.addStone(x, y, ((x / 2 + y) % 2) ? c : -c);
        }
    }
    pos.stepNum = 225;
    const Score e = evaluateB(pos, 2);
    const MoveChoice choice = answer(PlayerKind::computerB, 2);
    EXPECT_EQ(choice.score, 3 * e);
    EXPECT_FALSE(choice.found());
    EXPECT_EQ(search.nodes, 1u);
}

TEST_F(SearchTest, TheEmptyBoardHasNoCandidate) {
    for (auto kind : {PlayerKind::computerA, PlayerKind::aKnowsB}) {
        const MoveChoice choice = answer(kind, 2);
        EXPECT_EQ(choice.score, -2147483647) << playerName(kind);
        EXPECT_FALSE(choice.found()) << playerName(kind);
    }
}

TEST_F(SearchTest, CompletingTheFourStopsTheRootAtOnce) {
    place(blackClosedFour);
    const MoveChoice choice = answer(PlayerKind::computerA, 2);
    EXPECT_EQ(std::make_pair(choice.x, choice.y), std::make_pair(12, 8));
    pos.addStone(12, 8, black);
    pos.stepNum = 9;
    EXPECT_EQ(choice.score, 2 * evaluateA(pos, 1));
}

// Black to move with an open four (8..11, 8); white's stones lie in the corners.
const std::vector<Stone> blackOpenFour{{8, 8, 1},  {1, 1, -1},  {9, 8, 1},  {1, 15, -1},
                                       {10, 8, 1}, {15, 1, -1}, {11, 8, 1}, {15, 15, -1}};

TEST_F(SearchTest, AnOpenFourTakesTheFirstCompletingCellInScanOrder) {
    place(blackOpenFour);
    for (auto kind :
         {PlayerKind::computerA, PlayerKind::computerB, PlayerKind::aKnowsB, PlayerKind::bKnowsA}) {
        const MoveChoice choice = answer(kind, 2);
        EXPECT_EQ(std::make_pair(choice.x, choice.y), std::make_pair(7, 8)) << playerName(kind);
        EXPECT_GE(choice.score, infScore) << playerName(kind);
    }
}

TEST_F(SearchTest, AWinThatCannotBeStoppedEndsTheScanAtTheFirstCandidate) {
    // At depth 3 any first move still wins two plies later: the first candidate in scan
    // order, (1, 2) beside white's corner stone, already reaches the five's level.
    place(blackOpenFour);
    for (auto kind : {PlayerKind::computerA, PlayerKind::aKnowsB}) {
        const MoveChoice choice = answer(kind, 3);
        EXPECT_EQ(std::make_pair(choice.x, choice.y), std::make_pair(1, 2)) << playerName(kind);
        EXPECT_GE(choice.score, infScore);
    }
}

TEST_F(SearchTest, ChooseMoveRestoresStepNumAndThePosition) {
    place(blackClosedFour);
    const Position before = pos;
    for (auto kind : {PlayerKind::computerA, PlayerKind::bKnowsA}) {
        answer(kind, 2);
        EXPECT_EQ(pos, before);
    }
}

TEST_F(SearchTest, EqualMovesKeepTheLastInThePlainSearchAndTheFirstWhenKnowing) {
    // A lone centre stone: white's replies are symmetric, so the equal values fall on
    // mirrored cells; the plain search keeps the last, the knowing search the first.
    place({{8, 8, 1}});
    const MoveChoice plain = answer(PlayerKind::computerA, 1);
    const MoveChoice knowing = answer(PlayerKind::aKnowsB, 1);
    std::vector<std::pair<int, int>> best;
    Score bestValue = 2147483647;
    for (int x = 7; x <= 9; ++x) {
        for (int y = 7; y <= 9; ++y) {
            if (x == 8 && y == 8) continue;
            pos.addStone(x, y, white);
            pos.stepNum = 2;
            const Score v = 1 * evaluateA(pos, 0);
            pos.removeStone(x, y, white);
            if (v < bestValue) best.clear(), bestValue = v;
            if (v == bestValue) best.emplace_back(x, y);
        }
    }
    pos.stepNum = 1;
    ASSERT_GT(best.size(), 1u);
    EXPECT_EQ(std::make_pair(plain.x, plain.y), best.back());
    EXPECT_EQ(std::make_pair(knowing.x, knowing.y), best.front());
}

TEST_F(SearchTest, WithoutAFourOfItsOwnAWinToComeStopsTheNode) {
    // Black's open three (8..10, 8) and no four: at depth 2, (7, 8) and (11, 8) both make an
    // open four worth a win to come, with equal values. Without the stop the later one would
    // replace the earlier; the stop keeps (7, 8).
    place({{8, 8, 1}, {1, 1, -1}, {9, 8, 1}, {1, 15, -1}, {10, 8, 1}, {15, 1, -1}});
    const MoveChoice choice = answer(PlayerKind::computerA, 2);
    EXPECT_GE(choice.score, winScore);
    EXPECT_LT(choice.score, infScore);
    EXPECT_EQ(std::make_pair(choice.x, choice.y), std::make_pair(7, 8));
}

TEST_F(SearchTest, WithAFourOfItsOwnOnlyAFiveStopsTheNode) {
    // Black's closed four and an open three elsewhere: the open-four cells are worth
    // winScore, but the node goes on to the five at (12, 8).
    place({{8, 8, 1},
           {7, 8, -1},
           {9, 8, 1},
           {1, 1, -1},
           {10, 8, 1},
           {1, 15, -1},
           {11, 8, 1},
           {15, 1, -1},
           {3, 3, 1},
           {15, 15, -1},
           {4, 3, 1},
           {14, 15, -1},
           {5, 3, 1},
           {13, 15, -1}});
    const MoveChoice choice = answer(PlayerKind::computerA, 2);
    EXPECT_EQ(std::make_pair(choice.x, choice.y), std::make_pair(12, 8));
}

TEST_F(SearchTest, KnowingPlayerReportsItsOwnScoreAndItsModelsScore) {
    place(blackClosedFour);
    const MoveChoice choice = answer(PlayerKind::aKnowsB, 2);
    Position copy = pos;
    const ScorePair pair = ReferenceSearch(copy).searchAKnowsB(8, 2, black);
    EXPECT_EQ(choice.score, pair.ownScore);
    EXPECT_EQ(choice.modelScore, pair.modelScore);
    const MoveChoice unsearched = answer(PlayerKind::aKnowsB, 0);
    EXPECT_EQ(unsearched.score, evaluateA(pos, 0));
    EXPECT_EQ(unsearched.modelScore, evaluateB(pos, 0));
}

TEST_F(SearchTest, KnowingWhiteMinimisesAndBlocksTheFour) {
    // White to move against black's closed four must block it at (12, 8).
    place({{8, 8, 1}, {7, 8, -1}, {9, 8, 1}, {1, 1, -1}, {10, 8, 1}, {1, 15, -1}, {11, 8, 1}});
    for (auto kind :
         {PlayerKind::aKnowsB, PlayerKind::bKnowsA, PlayerKind::computerA, PlayerKind::computerB}) {
        const MoveChoice choice = answer(kind, 2);
        EXPECT_EQ(choice.x, 12) << playerName(kind);
        EXPECT_EQ(choice.y, 8) << playerName(kind);
    }
}

TEST_F(SearchTest, ThePositionHoldingAFiveReturnsAtTheRoot) {
    place({{2, 2, 1},
           {1, 1, -1},
           {3, 2, 1},
           {1, 15, -1},
           {4, 2, 1},
           {15, 1, -1},
           {5, 2, 1},
           {15, 15, -1},
           {6, 2, 1}});
    EXPECT_FALSE(answer(PlayerKind::computerA, 3).found());
    EXPECT_FALSE(answer(PlayerKind::bKnowsA, 3).found());
}

TEST_F(SearchTest, AStopFlagEndsTheSearchAndLeavesThePosition) {
    place(blackClosedFour);
    const Position before = pos;
    std::atomic<bool> stop{true};
    search.setStopFlag(&stop);
    for (auto kind : {PlayerKind::computerA, PlayerKind::bKnowsA}) {
        answer(kind, 4);
        EXPECT_TRUE(search.stopped()) << playerName(kind);
        EXPECT_EQ(pos, before) << playerName(kind);
    }
    stop = false;
    const MoveChoice choice = answer(PlayerKind::computerA, 2);
    EXPECT_FALSE(search.stopped());
    EXPECT_EQ(std::make_pair(choice.x, choice.y), std::make_pair(12, 8));
}

}  // namespace
}  // namespace tarnwick
