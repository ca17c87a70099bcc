#pragma once

#include <array>
#include <vector>

#include "board/Position.h"

namespace tarnwick {

// A fixed set of middle-game positions for timing the searches; any change in what the
// searches visit changes their node count.
struct BenchPosition {
    const char* name;
    std::vector<std::array<int, 2>> stones;  // alternating from black, in playing order
};

const std::vector<BenchPosition>& benchPositions();
void setUp(const BenchPosition& bench, Position& pos);

// count middle-game positions of 12 to 30 stones, the same for the same seed: a random opening
// around the centre played on by the two computers at depth 2, with now and then a random
// candidate in place of a computer's move. None holds a five.
std::vector<BenchPosition> middleGamePositions(unsigned seed, int count);

}  // namespace tarnwick
