#pragma once

#include <array>
#include <cstdint>

#include "board/Position.h"
#include "players/Evaluation.h"
#include "players/KnowerSides.h"
#include "players/PatternSummary.h"

namespace tarnwick {

// Both values of the opponent-model search, from black's point of view: the knower's own
// value and the minimax value of the model of its opponent.
struct ScorePair {
    Score ownScore;
    Score modelScore;
    bool operator==(const ScorePair&) const = default;
};

// The straightforward full-width, fixed-depth game-tree searches over the candidate cells
// (empty cells next to a stone, column by column), kept as the reference that the tests and the
// benchmark compare the fast searches with. Stones are placed and lifted in place on the
// position; every node sets pos.stepNum to its step and records its choice in bestX/bestY at
// that step. Like the game's own tables, stepNum is left at the last node's step.
class ReferenceSearch {
public:
    explicit ReferenceSearch(Position& pos) : pos_(pos) {}

    // Plain negamax with Computer A's or Computer B's evaluation; of equal moves the last in
    // scan order is kept.
    Score searchA(int step, int depth);
    Score searchB(int step, int depth);

    // Computer A modelling Computer B, and the reverse; of equal moves the first in scan order
    // is kept.
    ScorePair searchAKnowsB(int step, int depth, KnowerSides knower);
    ScorePair searchBKnowsA(int step, int depth, KnowerSides knower);
    ScorePair searchAKnowsB(int step, int depth, int knowerColour) {
        return searchAKnowsB(step, depth, KnowerSides::of(knowerColour));
    }
    ScorePair searchBKnowsA(int step, int depth, int knowerColour) {
        return searchBKnowsA(step, depth, KnowerSides::of(knowerColour));
    }

    std::array<std::int16_t, maxStones + 1> bestX{};
    std::array<std::int16_t, maxStones + 1> bestY{};
    // Nodes entered since construction; the benchmark's signature.
    std::uint64_t nodes = 0;

private:
    PatternSummary leaf(const PatternSummary& node, int x, int y, int c, int step);
    template <Evaluation Eval>
    Score negamax(int step, int depth);
    template <Evaluation Own, Evaluation Model>
    ScorePair knowing(int step, int depth);

    Position& pos_;
    KnowerSides knower_;
};

}  // namespace tarnwick
