// The reply's bound must hold at every leaf two plies below it: the knower's stone and the
// opponent's are walked here on every candidate cell, after every reply that gets a bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "players/ReplyGap.h"
#include "players/ReplyTable.h"
#include "support/CaseNames.h"
#include "support/Sanitizers.h"
#include "support/SearchPositions.h"

namespace tarnwick {
namespace {

using namespace testing;

// Instrumented builds run several times slower; there every fourth reply with a bound is
// walked.
constexpr int sanitizedShare = underAddressSanitizer ? 4 : 1;

// The largest own - model at the leaves after the knower's stone and the opponent's.
Score mostBelow(Position& pos, int knower, bool ownIsA) {
    Score most = std::numeric_limits<Score>::min();
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y) {
            if (!pos.isCandidate(x, y)) continue;
            pos.addStone(x, y, knower);
            const PatternSummary summary = summarize(pos.patternTable());
            for (int u = 1; u <= boardSize; ++u)
                for (int v = 1; v <= boardSize; ++v)
                    if (pos.isCandidate(u, v))
                        most =
                            std::max(most, weighedApart(summaryAfter(pos, summary, u, v, -knower),
                                                        knower, ownIsA));
            pos.removeStone(x, y, knower);
        }
    return most;
}

struct ReplyCase {
    const char* name;
    Stones stones;  // the opponent of the knower to move
};

// Twos and threes of either side, which the reply or the stones after it may raise or block,
// lone stones, whose single windows weigh in Computer A's base sum alone, and a four of the
// knower's that the opponent's reply must block.
std::vector<ReplyCase> replyCases() {
    return {
        {"lone stones, white to move", fromDiagram(6, 6, {"X...X", "", "..OO", "", "X...O", "X"})},
        {"white two against black stones, black to move",
         fromDiagram(6, 6, {".OO.", "", "X.XX", "O"})},
        {"black two against white stones, white to move",
         fromDiagram(6, 6, {".XX.", "", "O.OO", "X", "X"})},
        {"black three, white to move", fromDiagram(6, 6, {".XXX.", "", "O.O.O", "X"})},
        {"white three, black to move", fromDiagram(6, 6, {".OOO.", "", "X.X.X"})},
        {"twos crossing, black to move",
         fromDiagram(6, 6, {"O...X", ".O...", "....X", "..O..", "X.O.X"})},
        // The most at a leaf has the knower's stone and the opponent's second in one window.
        {"white stones around a black two, black to move",
         fromDiagram(6, 6, {".O", "O", ".OXO", "", ".X.XX"})},
        {"black four to block, white to move",
         fromDiagram(4, 6, {"OXXXX.", "", ".O.O", "X", "....O"})},
    };
}

// Random scattered games and positions reached by play, a fixed few.
std::vector<ReplyCase> sampledCases() {
    std::vector<ReplyCase> cases;
    for (const Stones& stones : randomGames(2026, 12, 14)) cases.push_back({"random", stones});
    for (const Stones& stones : playedPositions(2026, 12)) cases.push_back({"played", stones});
    return cases;
}

class ReplyGapBound : public ::testing::TestWithParam<ReplyCase> {};

// Walks the replies with a bound, for both evaluations of the knower; returns how many.
int expectBoundHolds(const ReplyCase& replyCase) {
    Position pos = positionOf(replyCase.stones);
    const int opponent = sideToMove(pos.stepNum + 1), knower = -opponent;
    ReplyTable replies;
    replies.reset(pos, 3);
    int walked = 0;
    for (const bool ownIsA : {true, false}) {
        const ReplyGap gap(pos, replies, knower, ownIsA);
        const PatternSummary summary = summarize(pos.patternTable());
        int bounded = 0;
        for (int x = 1; x <= boardSize; ++x)
            for (int y = 1; y <= boardSize; ++y) {
                if (!pos.isCandidate(x, y)) continue;
                const std::optional<Score> bound =
                    gap.below(summary + replies.change(opponent, {x, y}), {x, y});
                if (!bound || bounded++ % sanitizedShare != 0) continue;
                ++walked;
                pos.addStone(x, y, opponent);
                const Score most = mostBelow(pos, knower, ownIsA);
                pos.removeStone(x, y, opponent);
                EXPECT_LE(most, *bound)
                    << (ownIsA ? "A" : "B") << " knowing, reply (" << x << "," << y << ")\n"
                    << describe(replyCase.stones);
            }
    }
    return walked;
}

TEST_P(ReplyGapBound, HoldsAtEveryLeafTwoPliesBelowTheReply) {
    EXPECT_GT(expectBoundHolds(GetParam()), 0);
}

TEST(ReplyGap, HoldsOnSampledPositions) {
    int walked = 0;
    for (const ReplyCase& replyCase : sampledCases()) walked += expectBoundHolds(replyCase);
    EXPECT_GT(walked, 0);
}

// The bound is left out where a four stands after the reply: there the knower's node below may
// stop at a five, and a leaf weighs a four by its threshold.
TEST(ReplyGap, GivesNoBoundWhereAFourStandsAfterTheReply) {
    Position pos = positionOf(fromDiagram(4, 6, {".OOO.", "", "X.X.X", "X"}));
    const int opponent = sideToMove(pos.stepNum + 1);
    ReplyTable replies;
    replies.reset(pos, 3);
    const ReplyGap gap(pos, replies, -opponent, false);
    const PatternSummary summary = summarize(pos.patternTable());
    const Cell four{4, 6};  // next to the three
    EXPECT_FALSE(gap.below(summary + replies.change(opponent, four), four));
}

INSTANTIATE_TEST_SUITE_P(ReplyGap, ReplyGapBound, ::testing::ValuesIn(replyCases()),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace tarnwick
