#pragma once

#include <vector>

#include "board/Position.h"

namespace tarnwick::testing {

// A stone as the tests write positions: column, row, colour.
struct Stone {
    int x, y, c;
};

// The stones on an empty board, in order; stepNum counts them unless it is given.
inline Position place(const std::vector<Stone>& stones, int stepNum = -1) {
    Position pos;
    for (const auto& s : stones) pos.addStone(s.x, s.y, s.c);
    pos.stepNum = stepNum >= 0 ? stepNum : static_cast<int>(stones.size());
    return pos;
}

}  // namespace tarnwick::testing
