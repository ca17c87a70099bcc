// The gap's bound must hold at every leaf below a knower's move that counts for it: the stones
// that follow are walked here in full, on every candidate cell, and a five ends a line early,
// where its terminal node counts the difference once for every ply left and one more.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "players/KnowerGap.h"
#include "support/CaseNames.h"
#include "support/Sanitizers.h"
#include "support/SearchPositions.h"

namespace tarnwick {
namespace {

using namespace testing;

// Instrumented builds run several times slower; there every fourth move is walked.
constexpr int sanitizedShare = underAddressSanitizer ? 4 : 1;

// Own minus model from the knower's side, times the factor of the node.
Score gapOf(const PatternSummary& s, int knower, bool ownIsA, int depth) {
    return (depth + 1) * weighedApart(s, knower, ownIsA);
}

// Whether a leaf counts for the bound: three plies below the root, those where the opponent
// has a four do not; four plies below it, those where the knower has a four.
bool counts(const PatternSummary& leaf, int knower, int rootDepth) {
    const int fours = knower == black ? leaf.blackFours() : leaf.whiteFours();
    const int opponentFours = knower == black ? leaf.whiteFours() : leaf.blackFours();
    if (rootDepth == 3) return opponentFours == 0;
    return rootDepth != 4 || fours == 0;
}
// Four plies below the root, nor do the leaves of a node one ply above them where the
// opponent, to move, has a four: the knower's stone before left it open.
bool countsBelow(const Position& pos, int c, int depth, int rootDepth) {
    return rootDepth != 4 || depth != 1 || pos.patterns(4, c) == 0;
}

// The largest gap at the leaves below pos that count, with c to move and depth plies left; the
// last stones are scored without placing them.
Score mostBelow(Position& pos, int c, int depth, int knower, bool ownIsA, int rootDepth) {
    const PatternSummary summary = summarize(pos.patternTable());
    if (depth == 0 || summary.fives != 0) return gapOf(summary, knower, ownIsA, depth);
    Score most = std::numeric_limits<Score>::min();
    if (!countsBelow(pos, c, depth, rootDepth)) return most;
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y) {
            if (!pos.isCandidate(x, y)) continue;
            if (depth == 1) {
                const PatternSummary leaf = summaryAfter(pos, summary, x, y, c);
                if (counts(leaf, knower, rootDepth))
                    most = std::max(most, gapOf(leaf, knower, ownIsA, 0));
                continue;
            }
            pos.addStone(x, y, c);
            most = std::max(most, mostBelow(pos, -c, depth - 1, knower, ownIsA, rootDepth));
            pos.removeStone(x, y, c);
        }
    return most;
}

struct GapCase {
    const char* name;
    Stones stones;
    int depth;
    int moves;  // how many of the knower's moves to walk below, in scan order
};

constexpr int everyMove = maxStones;

// Threes and twos of either side, whose fours and fives the stones below can make, and lone
// stones, whose single windows weigh in Computer A's base sum alone.
std::vector<GapCase> gapCases() {
    return {
        {"lone black stones, black to move", fromDiagram(6, 6, {"X...X", "", "..OO", "", "X...O"}),
         4, everyMove},
        {"black open three, black to move", fromDiagram(6, 6, {".XXX.", "", "O.O.O"}), 4,
         everyMove},
        {"white open three, black to move", fromDiagram(6, 6, {".OOO.", "", "X.X.X"}), 4,
         everyMove},
        {"twos of both, white to move", fromDiagram(6, 6, {"XX.O", "..OX", "X.O."}), 4, everyMove},
        // White's first stone may turn either two into a three for its second, which then makes
        // a four where the two lines cross: on one of them only.
        {"white twos crossing off the rows, black to move",
         fromDiagram(6, 6, {"O...X", ".O...", "....X", "..O..", "X.O.X"}), 4, everyMove},
        {"lone stones far apart, black to move",
         fromDiagram(3, 3, {"X...O...X", "", "", "", "O...X...O"}), 3, everyMove},
        {"black three and a white two, white to move", fromDiagram(6, 6, {".XXX.", ".OO"}), 3,
         everyMove},
        {"white three against black stones in the corners, black to move",
         {{1, 1, black},
          {7, 8, white},
          {15, 1, black},
          {8, 8, white},
          {1, 15, black},
          {9, 8, white}},
         5,
         2},
        {"black three against white stones in the corners, white to move",
         {{7, 8, black},
          {1, 1, white},
          {8, 8, black},
          {15, 1, white},
          {9, 8, black},
          {1, 15, white},
          {15, 15, black}},
         5,
         2},
        {"black three and lone stones against white's corner, white to move",
         fromDiagram(1, 1, {"OO", "OO", "", "", "", "", ".....X...X", "", "...XXX"}), 5, 1},
    };
}

class KnowerGapBound : public ::testing::TestWithParam<GapCase> {};

TEST_P(KnowerGapBound, HoldsAtEveryLeafBelowTheMove) {
    const GapCase& gapCase = GetParam();
    Position pos = positionOf(gapCase.stones);
    const int knower = sideToMove(pos.stepNum + 1);
    for (const bool ownIsA : {true, false}) {
        const KnowerGap gap(pos, knower, ownIsA, gapCase.depth);
        const PatternSummary summary = summarize(pos.patternTable());
        int walked = 0, seen = 0;
        for (int x = 1; x <= boardSize && walked < gapCase.moves; ++x)
            for (int y = 1; y <= boardSize && walked < gapCase.moves; ++y) {
                if (!pos.isCandidate(x, y) || seen++ % sanitizedShare != 0) continue;
                const std::optional<Score> bound =
                    gap.below(summaryAfter(pos, summary, x, y, knower), {x, y});
                if (!bound) continue;
                ++walked;
                pos.addStone(x, y, knower);
                const Score most =
                    mostBelow(pos, -knower, gapCase.depth - 1, knower, ownIsA, gapCase.depth);
                pos.removeStone(x, y, knower);
                EXPECT_LE(most, *bound)
                    << (ownIsA ? "A" : "B") << " knowing, move (" << x << "," << y << ")";
            }
        EXPECT_GT(walked, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(KnowerGap, KnowerGapBound, ::testing::ValuesIn(gapCases()),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace tarnwick
