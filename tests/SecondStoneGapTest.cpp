// The second stones' gap must hold at every leaf three plies below a knower's root whose own
// value lies above alpha, but those where the opponent has a four: the reply and the second
// stone are walked here in full, on every candidate, and alpha takes the values between the
// leaves' own values, where the second stones that count change.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "players/CandidateList.h"
#include "players/Evaluation.h"
#include "players/LineMasks.h"
#include "players/ReplyTable.h"
#include "players/SecondStoneGap.h"
#include "support/CaseNames.h"
#include "support/Sanitizers.h"
#include "support/SearchPositions.h"

namespace tarnwick {
namespace {

using namespace testing;

// Instrumented builds run several times slower; there every fourth move is walked.
constexpr int sanitizedShare = underAddressSanitizer ? 4 : 1;

struct Leaf {
    Score own;
    Score gap;  // own minus model, from the knower's side
};

// The leaves below the knower's move, which stands on pos, that the bound speaks of.
std::vector<Leaf> leavesBelow(Position& pos, int knower, bool ownIsA) {
    const Evaluation own = ownIsA ? Evaluation{evaluateA} : Evaluation{evaluateB};
    const int leafStep = pos.stepNum + 3;  // the move, the reply and the second stone
    std::vector<Leaf> leaves;
    for (int rx = 1; rx <= boardSize; ++rx)
        for (int ry = 1; ry <= boardSize; ++ry) {
            if (!pos.isCandidate(rx, ry)) continue;
            pos.addStone(rx, ry, -knower);
            const PatternSummary reply = summarize(pos.patternTable());
            for (int x = 1; x <= boardSize; ++x)
                for (int y = 1; y <= boardSize; ++y) {
                    if (!pos.isCandidate(x, y)) continue;
                    const PatternSummary leaf = summaryAfter(pos, reply, x, y, knower);
                    if (foursOf(leaf, -knower) != 0) continue;
                    leaves.push_back(
                        {knower * own(leaf, leafStep, 0), weighedApart(leaf, knower, ownIsA)});
                }
            pos.removeStone(rx, ry, -knower);
        }
    return leaves;
}

struct GapCase {
    std::string name;
    Stones stones;
};

// Threes and twos of either side, whose fours the reply and the second stone make and block,
// lone stones, whose single windows weigh in Computer A's base sum alone, and positions of
// played games.
std::vector<GapCase> gapCases() {
    std::vector<GapCase> cases{
        {"black open three, black to move", fromDiagram(6, 6, {".XXX.", "", "O.O.O"})},
        {"white open three, black to move", fromDiagram(6, 6, {".OOO.", "", "X.X.X"})},
        {"twos of both, white to move", fromDiagram(6, 6, {"XX.O", "..OX", "X.O."})},
        {"lone stones far apart, black to move",
         fromDiagram(3, 3, {"X...O...X", "", "", "", "O...X...O"})},
        {"black three and a white two, white to move", fromDiagram(6, 6, {".XXX.", ".OO"})},
        {"black three alone, black to move", fromDiagram(6, 6, {".XXX.", "", "", "O.O"})},
        {"black split three, black to move", fromDiagram(6, 6, {"XX.X", "", "O...O", "", "O"})},
        {"white three alone, white to move", fromDiagram(6, 6, {"O.OO", "", "X...X", "X"})},
    };
    // Where a four stands, a stone may make five and nothing is bounded.
    int n = 0;
    for (const Stones& stones : playedPositions(2718, 12)) {
        const Position pos = positionOf(stones);
        if (pos.patterns(4, black) == 0 && pos.patterns(4, white) == 0)
            cases.push_back({"played game " + std::to_string(++n), stones});
    }
    return cases;
}

class SecondStoneGapBound : public ::testing::TestWithParam<GapCase> {};

TEST_P(SecondStoneGapBound, HoldsAtEveryLeafAboveAlpha) {
    Position pos = positionOf(GetParam().stones);
    const int knower = sideToMove(pos.stepNum + 1);
    const PatternSummary summary = summarize(pos.patternTable());
    ReplyTable replies;
    replies.reset(pos, 3);
    LineMasks lines;
    lines.reset(pos);
    const CandidateList list(pos);
    for (const bool ownIsA : {true, false}) {
        const SecondStoneGap gap(pos, replies, lines, list, knower, ownIsA);
        int bounded = 0;
        for (int i = 0; i < list.size(); i += sanitizedShare) {
            const Cell moved{list.inScanOrder(i).x, list.inScanOrder(i).y};
            const PatternSummary after = summaryAfter(pos, summary, moved.x, moved.y, knower);
            replies.placing(pos, moved, knower);
            pos.addStone(moved.x, moved.y, knower);
            lines.placed(pos, moved);
            const std::vector<Leaf> leaves = leavesBelow(pos, knower, ownIsA);
            std::vector<Score> alphas;
            for (const Leaf& leaf : leaves) alphas.push_back(leaf.own - 1);
            std::sort(alphas.begin(), alphas.end());
            alphas.erase(std::unique(alphas.begin(), alphas.end()), alphas.end());
            for (const Score alpha : alphas) {
                const std::optional<Score> bound = gap.below(after, moved, alpha);
                if (!bound) continue;
                ++bounded;
                for (const Leaf& leaf : leaves) {
                    if (leaf.own <= alpha) continue;
                    ASSERT_LE(leaf.gap, *bound)
                        << (ownIsA ? "A" : "B") << " knowing, move (" << moved.x << "," << moved.y
                        << "), alpha " << alpha << ", leaf own " << leaf.own;
                }
            }
            pos.removeStone(moved.x, moved.y, knower);
            replies.lifted(pos, moved, knower);
            lines.lifted(pos, moved);
        }
        EXPECT_GT(bounded, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SecondStoneGap, SecondStoneGapBound, ::testing::ValuesIn(gapCases()),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace tarnwick
