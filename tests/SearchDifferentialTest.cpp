// The fast searches against the straightforward full-width search of the library, which they
// must match answer for answer: the chosen cell, the score and a knower's model score. Random
// positions come from a fresh seed on every run, so that runs keep finding new positions;
// TARNWICK_SEED=S repeats the run that printed seed S.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "players/BenchPositions.h"
#include "players/Player.h"
#include "support/RunSeed.h"
#include "support/Sanitizers.h"
#include "support/SearchPositions.h"

namespace tarnwick {
namespace {

using namespace testing;

constexpr std::array<PlayerKind, 4> computerKinds{PlayerKind::computerA, PlayerKind::computerB,
                                                  PlayerKind::aKnowsB, PlayerKind::bKnowsA};

// Instrumented builds run several times slower; there a share of the positions looks for
// memory faults.
constexpr int sanitizedShare = underAddressSanitizer ? 4 : 1;

std::ostream& operator<<(std::ostream& out, const MoveChoice& c) {
    return out << "(" << c.x << "," << c.y << ") score " << c.score << " model " << c.modelScore;
}

// Empty when the fast search gives the reference's answer and leaves the position as it was.
std::string differences(const Stones& stones, PlayerKind kind, int depth, PlayerKind opponent) {
    Position pos = positionOf(stones);
    const Position before = pos;
    Search search(pos);
    const MoveChoice fast = chooseMove(search, pos, kind, depth, opponent);
    std::ostringstream diff;
    if (!(pos == before)) diff << "the fast search did not restore the position\n";
    const MoveChoice reference = chooseMoveByReference(pos, kind, depth, opponent);
    if (!(fast == reference)) diff << "fast " << fast << ", reference " << reference << '\n';
    if (diff.str().empty()) return "";
    std::ostringstream out;
    out << playerName(kind) << " at depth " << depth << " on " << describe(stones) << diff.str();
    return out.str();
}

PlayerKind usualOpponent(PlayerKind kind) {
    return playsForA(kind) ? PlayerKind::computerB : PlayerKind::computerA;
}

void expectSameAnswers(const std::vector<Stones>& positions, PlayerKind kind, int depth) {
    int failures = 0;
    for (const Stones& stones : positions) {
        const std::string diff = differences(stones, kind, depth, usualOpponent(kind));
        if (diff.empty()) continue;
        ADD_FAILURE() << "seed " << runSeed() << " (TARNWICK_SEED=" << runSeed() << " repeats it)\n"
                      << diff;
        if (++failures == 3) return;
    }
}

struct Sweep {
    int depth;
    int scattered;  // random scattered games of up to maxStones stones
    int maxStones;
    int played;  // positions reached by play, 12 to 30 stones
};

std::string sweepName(const ::testing::TestParamInfo<std::pair<PlayerKind, Sweep>>& info) {
    std::string name = std::string(playerName(info.param.first)) + "Depth" +
                       std::to_string(info.param.second.depth);
    std::erase(name, '-');
    return name;
}

class FastSearch : public ::testing::TestWithParam<std::pair<PlayerKind, Sweep>> {
protected:
    void compare(const Sweep& sweep, std::uint32_t salt, int share) {
        const auto [kind, unused] = GetParam();
        const std::uint32_t seed = runSeed() + salt + 100 * static_cast<std::uint32_t>(kind);
        expectSameAnswers(randomGames(seed, std::max(1, sweep.scattered / share), sweep.maxStones),
                          kind, sweep.depth);
        // Played positions hold the most candidates: the instrumented builds skip the few that
        // a share would round away.
        if (sweep.played / share > 0)
            expectSameAnswers(playedPositions(seed, sweep.played / share), kind, sweep.depth);
    }
};

TEST_P(FastSearch, GivesTheFullWidthAnswersOnRandomPositions) {
    const Sweep& sweep = GetParam().second;
    compare(sweep, static_cast<std::uint32_t>(sweep.depth), sanitizedShare);
}

TEST_P(FastSearch, LongGivesTheFullWidthAnswersOnRandomPositions) {
    if (!longChecks()) GTEST_SKIP() << "set TARNWICK_LONG_CHECKS=1 to run";
    const Sweep& sweep = GetParam().second;
    // Ten times the positions, and at depth 4 also depth 5 on fewer.
    compare({sweep.depth, 10 * sweep.scattered, sweep.maxStones, 10 * sweep.played},
            1000 + static_cast<std::uint32_t>(sweep.depth), 1);
    if (sweep.depth == 4) compare({5, sweep.scattered, sweep.maxStones, sweep.played / 2}, 2000, 1);
}

std::vector<std::pair<PlayerKind, Sweep>> sweeps() {
    std::vector<std::pair<PlayerKind, Sweep>> cases;
    for (PlayerKind kind : computerKinds) {
        cases.push_back({kind, {1, 300, 60, 40}});
        cases.push_back({kind, {2, 200, 60, 40}});
        cases.push_back({kind, {3, 60, 30, 12}});
        cases.push_back({kind, {4, 12, 12, 2}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Differential, FastSearch, ::testing::ValuesIn(sweeps()), sweepName);

struct KindAndDepth {
    PlayerKind kind;
    int depth;
};

class HandmadeFastSearch : public ::testing::TestWithParam<KindAndDepth> {};

TEST_P(HandmadeFastSearch, GivesTheFullWidthAnswers) {
    const auto [kind, depth] = GetParam();
    for (const Handmade& h : handmadePositions()) {
        // The nearly full boards are searched to their end by both.
        SCOPED_TRACE(h.name);
        EXPECT_EQ(differences(h.stones, kind, depth, usualOpponent(kind)), "");
    }
}

std::vector<KindAndDepth> handmadeCases() {
    std::vector<KindAndDepth> cases;
    for (PlayerKind kind : computerKinds)
        for (int depth = 1; depth <= 4; ++depth) cases.push_back({kind, depth});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Differential, HandmadeFastSearch, ::testing::ValuesIn(handmadeCases()),
                         [](const auto& info) {
                             std::string name = std::string(playerName(info.param.kind)) + "Depth" +
                                                std::to_string(info.param.depth);
                             std::erase(name, '-');
                             return name;
                         });

// The benchmark's positions, one of them with its stones far apart: a knower predicts many of
// its moves there, and bounds them by the gap between its evaluations.
TEST(BenchFastSearch, GivesTheFullWidthAnswersOnTheBenchPositions) {
    for (PlayerKind kind : computerKinds)
        for (int depth : {2, 3}) expectSameAnswers(stonesOf(benchPositions()), kind, depth);
}

// Positions where a five does not end the game: the other side's base sums hold it below
// infScore, and the search goes on below it. The first is no game's (white has far more stones
// than black): a field of white's threes beside black's open four, white to move; in the
// second, from random play, a five of white's stands beside black's fours.
TEST(FastSearchBesideFour, GivesTheFullWidthAnswersWhereAFiveDoesNotEndTheGame) {
    const std::string field = "OO.O.OO.O.OO.O.";
    const std::vector<Stones> positions{
        fromDiagram(1, 1,
                    {field, "", field, "", field, "", field, "", "", "", "..XXXX", "", "", "",
                     "..............X"}),
        fromDiagram(
            1, 1,
            {".OX...X..O", "...X.O.OXX", ".X.......O", "O......XOO", ".O.X.XXXO", "..O....X",
             "..O....X.O", "OO.XOXX..OO", ".OO.XX....O", ".O.XX..X", "X...OXO.X.X"})};
    for (const Stones& stones : positions)
        for (PlayerKind kind : computerKinds)
            for (int depth = 1; depth <= 4; ++depth) {
                SCOPED_TRACE(depth);
                EXPECT_EQ(differences(stones, kind, depth, usualOpponent(kind)), "");
            }
}

// Positions from random play where Computer B's knower, four plies above the leaves, passes
// over a reply that the model predicts in the end: a move whose own value beats the window must
// ask the replies it passed over whether one of them is predicted instead.
TEST(FastSearchPassedReplies, GivesTheFullWidthAnswersWhereAReplyPassedOverIsPredicted) {
    const std::vector<Stones> positions{
        fromDiagram(6, 6, {"..O", "XX", "", "..O", "...X"}),
        fromDiagram(
            1, 5, {"......OXX", "....X...O", "....X.....O", "........X", "......O", "....O....X"}),
        fromDiagram(1, 1, {"....X", "......XOO", "....OO....X", ".....X.....X", "...X......O"})};
    for (const Stones& stones : positions)
        EXPECT_EQ(differences(stones, PlayerKind::bKnowsA, 4, PlayerKind::computerA), "");
}

// A position from random play, black to move, where several replies of white's reach their
// node's threshold, a win to come, each by fours that black cannot block at once: where a search
// tries a later one first, the first in scan order decides.
TEST(FastSearchFirstToReach, GivesTheFullWidthAnswersWhereAnEarlierReplyReachesTheThreshold) {
    const Stones stones =
        fromDiagram(1, 6,
                    {"........O.X", ".......O.OO", ".......XOOOX", ".....OXOXXXXO", "........X",
                     ".....XOX", ".....XXO", ".....O"});
    for (PlayerKind kind : computerKinds)
        for (int depth : {3, 4}) {
            SCOPED_TRACE(depth);
            EXPECT_EQ(differences(stones, kind, depth, usualOpponent(kind)), "");
        }
}

// A knower facing its own kind, which a game set up by hand can ask for.
TEST(FastSearchOwnKind, KnowerOfItsOwnKindGivesTheFullWidthAnswers) {
    for (PlayerKind kind : {PlayerKind::aKnowsB, PlayerKind::bKnowsA})
        for (int depth : {1, 2, 3})
            for (const Stones& stones : randomGames(runSeed() + 77 + depth, 10, 20))
                EXPECT_EQ(differences(stones, kind, depth, kind), "") << "seed " << runSeed();
}

}  // namespace
}  // namespace tarnwick
