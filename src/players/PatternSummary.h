#pragma once

#include <cstdint>

#include "board/Position.h"

namespace tarnwick {

// What the evaluations read of a position: each player's base sum over the open windows and
// the windows of four and of five of each colour.
struct PatternSummary {
    std::int32_t baseA = 0;  // sum of 5^n (B(n) - W(n)) over n = 1..4
    std::int32_t baseB = 0;  // the same over n = 2, 3
    std::int32_t blackFours = 0;
    std::int32_t whiteFours = 0;
    std::int32_t blackFives = 0;
    std::int32_t whiteFives = 0;

    bool operator==(const PatternSummary&) const = default;
};

PatternSummary summarize(const PatternTable& patterns);

// The summary of pos (given as `summary`) with a stone of colour c on the empty cell (x, y),
// from the windows through the cell alone and without placing the stone: what a leaf of the
// search needs.
PatternSummary summaryAfter(const Position& pos, const PatternSummary& summary, int x, int y,
                            int c);

}  // namespace tarnwick
