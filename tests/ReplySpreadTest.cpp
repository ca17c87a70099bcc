// The spread must bound what the two evaluations weigh apart in every reply of the opponent's
// below every move of the knower's that leaves no four or five: walked here in full.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "players/PatternSummary.h"
#include "players/ReplySpread.h"
#include "players/ReplyTable.h"
#include "support/RunSeed.h"
#include "support/SearchPositions.h"

namespace tarnwick {
namespace {

using namespace testing;

// Own minus model from the knower's side in what the opponent's stone on cell changes.
Score weighedApart(const Position& pos, Cell cell, int knower, bool ownIsA) {
    const PatternSummary before = summarize(pos.patternTable());
    const PatternSummary change = summaryAfter(pos, before, cell.x, cell.y, -knower) - before;
    return tarnwick::weighedApart(change, knower, ownIsA);
}

// The most that any reply below a knower's move weighs apart, and how many moves were walked.
struct Walked {
    Score most = std::numeric_limits<Score>::min();
    int moves = 0;
};

Walked walkReplies(Position& pos, int knower, bool ownIsA) {
    Walked walked;
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y) {
            if (!pos.isCandidate(x, y)) continue;
            pos.addStone(x, y, knower);
            const PatternSummary after = summarize(pos.patternTable());
            if (after.fours == 0 && after.fives == 0) {
                ++walked.moves;
                for (int u = 1; u <= boardSize; ++u)
                    for (int v = 1; v <= boardSize; ++v)
                        if (pos.isCandidate(u, v))
                            walked.most =
                                std::max(walked.most, weighedApart(pos, {u, v}, knower, ownIsA));
            }
            pos.removeStone(x, y, knower);
        }
    return walked;
}

void expectBounded(const Stones& stones, const std::string& name) {
    Position pos = positionOf(stones);
    const int knower = sideToMove(pos.stepNum + 1);
    for (const bool ownIsA : {true, false}) {
        ReplyTable replies;
        replies.reset(pos, 2);
        const Score spread = replySpread(pos, replies, knower, ownIsA);
        const Walked walked = walkReplies(pos, knower, ownIsA);
        if (walked.moves == 0) continue;
        EXPECT_LE(walked.most, spread) << (ownIsA ? "A" : "B") << " knowing, " << name;
    }
}

// Lone stones, twos beside which the knower's stone stands, threes of either side that the
// knower's stone blocks or the reply turns into a four.
TEST(ReplySpread, BoundsEveryReplyBelowTheHandmadePositions) {
    const std::vector<Handmade> cases = {
        {"lone stones of both, black to move",
         fromDiagram(6, 6, {"X...O", "", "..O", "", "O...X"})},
        {"lone white stones, white to move", fromDiagram(6, 6, {"O...O", "", "X.X.X", "", "O"})},
        {"black twos, white to move", fromDiagram(6, 6, {"XX..X", "...X", "O.O"})},
        {"white open three, black to move", fromDiagram(6, 6, {".OOO.", "", "X.X.X"})},
        {"black open three, white to move", fromDiagram(6, 6, {".XXX.", "", "O.O", "", "X"})},
        {"black three and white two, black to move", fromDiagram(6, 6, {".XXX.", ".OO", "", "O"})},
    };
    for (const Handmade& c : cases) expectBounded(c.stones, c.name);
}

TEST(ReplySpread, BoundsEveryReplyBelowPlayedPositions) {
    const std::uint32_t seed = runSeed();
    const std::vector<Stones> positions = playedPositions(seed, 40);
    for (std::size_t i = 0; i < positions.size(); ++i)
        expectBounded(positions[i], "seed " + std::to_string(seed) + ", position " +
                                        std::to_string(i + 1) + ": " + describe(positions[i]));
}

}  // namespace
}  // namespace tarnwick
