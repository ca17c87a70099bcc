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

}  // namespace tarnwick
