#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "brain/Deepening.h"
#include "players/Player.h"
#include "support/Stones.h"

namespace tarnwick::brain {
namespace {

using namespace std::chrono_literals;
using testing::place;
using testing::Stone;
using Clock = std::chrono::steady_clock;

// White to move in a quiet middle game.
const std::vector<Stone> middleGame{{8, 8, 1}, {9, 9, -1}, {7, 9, 1}, {9, 7, -1},
                                    {9, 8, 1}, {7, 8, -1}, {6, 10, 1}};
// Black to move, stones spread over the board: a search to the deepest depth takes hours.
const std::vector<Stone> spreadOut{{3, 3, 1},  {12, 4, -1}, {5, 11, 1},  {13, 13, -1},
                                   {8, 8, 1},  {2, 9, -1},  {10, 2, 1},  {7, 14, -1},
                                   {14, 7, 1}, {4, 6, -1},  {11, 10, 1}, {6, 4, -1}};

MoveChoice fixedDepthChoice(const std::vector<Stone>& stones, PlayerKind kind, int depth) {
    Position pos = place(stones);
    Search search(pos);
    return chooseMove(search, pos, kind, depth);
}

bool sameChoice(const MoveChoice& a, const MoveChoice& b) {
    return a.x == b.x && a.y == b.y && a.score == b.score;
}

const PlayerKind kinds[] = {PlayerKind::computerA, PlayerKind::computerB, PlayerKind::aKnowsB,
                            PlayerKind::bKnowsA};

// Given the time, deepening ends with the fixed-depth player's own answer, as the search at
// that depth alone does without a deadline.
TEST(BrainDeepeningTest, GivenTheTimePlaysTheFixedDepthMove) {
    for (const PlayerKind kind : kinds) {
        for (const int depth : {1, 2, 3}) {
            for (const bool withDeadline : {false, true}) {
                std::atomic<bool> stop = false;
                std::optional<Clock::time_point> deadline;
                if (withDeadline) deadline = Clock::now() + std::chrono::hours{1};
                const Deepening found = deepen(place(middleGame), kind, depth, stop, deadline);
                EXPECT_EQ(found.depth, depth);
                EXPECT_TRUE(sameChoice(found.choice, fixedDepthChoice(middleGame, kind, depth)))
                    << playerName(kind) << " at depth " << depth;
                EXPECT_GT(found.nodes, 0u);
            }
        }
    }
}

// Cut short by the deadline or by a stop from another thread, the answer is the fixed-depth
// player's answer at the deepest depth that ended, and it comes soon after the cut. Without a
// deadline only the deepest depth is searched, so a stop leaves depth 1.
TEST(BrainDeepeningTest, CutShortPlaysTheMoveOfTheDeepestEndedDepth) {
    struct Case {
        std::optional<std::chrono::milliseconds> deadline;
        bool stopFromAnotherThread;
    };
    for (const PlayerKind kind : kinds) {
        for (const auto& [timeAllowed, stopFromAnotherThread] :
             std::vector<Case>{{60ms, false}, {std::chrono::hours{1}, true}, {{}, true}}) {
            std::atomic<bool> stop = false;
            const auto start = Clock::now();
            std::jthread stopper;
            if (stopFromAnotherThread) {
                stopper = std::jthread([&stop] {
                    std::this_thread::sleep_for(60ms);
                    stop = true;
                });
            }
            std::optional<Clock::time_point> deadline;
            if (timeAllowed) deadline = start + *timeAllowed;
            const Deepening found = deepen(place(spreadOut), kind, maxSearchDepth, stop, deadline);
            const auto took = Clock::now() - start;
            ASSERT_GE(found.depth, 1);
            EXPECT_LT(found.depth, maxSearchDepth);
            if (!timeAllowed) {
                EXPECT_EQ(found.depth, 1);
            }
            EXPECT_LT(took, 10s) << playerName(kind);
            EXPECT_TRUE(sameChoice(found.choice, fixedDepthChoice(spreadOut, kind, found.depth)))
                << playerName(kind) << " reached depth " << found.depth;
        }
    }
}

// A stop that came before the search leaves depth 1, the move to fall back on.
TEST(BrainDeepeningTest, AStopBeforeTheSearchPlaysDepthOne) {
    for (const PlayerKind kind : kinds) {
        std::atomic<bool> stop = true;
        const Deepening found = deepen(place(spreadOut), kind, maxSearchDepth, stop, std::nullopt);
        EXPECT_EQ(found.depth, 1);
        EXPECT_TRUE(sameChoice(found.choice, fixedDepthChoice(spreadOut, kind, 1)));
        const Deepening late =
            deepen(place(spreadOut), kind, maxSearchDepth, stop, Clock::now() - 1s);
        EXPECT_EQ(late.depth, 1);
    }
}

}  // namespace
}  // namespace tarnwick::brain
