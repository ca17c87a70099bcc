#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "board/Position.h"
#include "players/PatternSummary.h"

namespace tarnwick {

// Both values of the opponent-model search, from black's point of view: the knower's own
// value and the minimax value of the model of its opponent.
struct ScorePair {
    Score ownScore;
    Score modelScore;
    bool operator==(const ScorePair&) const = default;
};

// Which colours are played by the knower's kind. Normally one: the knower; the other colour is
// the opponent it models.
struct KnowerSides {
    bool black = false;
    bool white = false;
    static KnowerSides of(int colour) { return {colour == 1, colour == -1}; }
};

// Full-width, fixed-depth game-tree searches over the candidate cells (empty cells next to a
// stone, column by column). Stones are placed and lifted in place on the position; every node
// sets pos.stepNum to its step and records its choice in bestX/bestY at that step. Like the
// game's own tables, stepNum is left at the last node's step: callers restore it.
class Search {
public:
    explicit Search(Position& pos) : pos_(pos) {}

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

    // Another thread may end a search early by setting *stop; the search then unwinds at once
    // and its answer is not to be used. Null (the default) lets every search run to its end.
    void setStopFlag(const std::atomic<bool>* stop) { stop_ = stop; }
    // Whether the last search was ended early by the stop flag.
    bool stopped() const { return stopped_; }

    std::array<Integer, maxStones + 1> bestX{};
    std::array<Integer, maxStones + 1> bestY{};
    // Nodes entered since construction; the benchmark's signature.
    std::uint64_t nodes = 0;

private:
    using Evaluation = Score (*)(const PatternSummary&, int stepNum, int depth);

    PatternSummary leaf(const PatternSummary& node, int x, int y, int c, int step);
    template <Evaluation Eval>
    Score negamax(int step, int depth);
    template <Evaluation Own, Evaluation Model>
    ScorePair knowing(int step, int depth);

    bool stopRequested() {
        if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) stopped_ = true;
        return stopped_;
    }

    Position& pos_;
    KnowerSides knower_;
    const std::atomic<bool>* stop_ = nullptr;
    bool stopped_ = false;
};

}  // namespace tarnwick
