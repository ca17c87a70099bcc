#pragma once

#include <cstdint>

#include "board/Position.h"

namespace tarnwick {

// What the evaluations read of a position: each player's base sum over the open windows and
// the windows of four and of five of each colour. Black's count of fours (or fives) is kept in
// the low 16 bits and white's in the high 16 bits of one word, so that a leaf adds a window's
// change with four additions; the counts never exceed the 572 windows.
struct alignas(16) PatternSummary {
    std::int32_t baseA = 0;  // sum of 5^n (B(n) - W(n)) over n = 1..4
    std::int32_t baseB = 0;  // the same over n = 2, 3
    std::int32_t fours = 0;
    std::int32_t fives = 0;
    int blackFours() const { return fours & 0xFFFF; }
    int whiteFours() const { return fours >> 16; }
    int blackFives() const { return fives & 0xFFFF; }
    int whiteFives() const { return fives >> 16; }

    bool operator==(const PatternSummary&) const = default;
};

PatternSummary summarize(const PatternTable& patterns);

// What a stone of colour c changes in the summary through one window whose code (black count
// x 6 + white count) is `code` before the stone.
const PatternSummary& shareChange(int c, int code);

// The summary of pos (given as `summary`) with a stone of colour c on the empty cell (x, y),
// from the windows through the cell alone and without placing the stone: what a leaf of the
// search needs.
PatternSummary summaryAfter(const Position& pos, const PatternSummary& summary, int x, int y,
                            int c);

// The same for a stone of colour c on the empty cell `cell` of the position that pos becomes
// with one more stone, of colour placedColour on the empty cell `placed`; summary is the summary
// of that position. Neither stone is placed.
PatternSummary summaryAfterPair(const Position& pos, const PatternSummary& summary, Cell placed,
                                int placedColour, Cell cell, int c);

}  // namespace tarnwick
