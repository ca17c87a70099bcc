#pragma once

#include "board/Types.h"

namespace tarnwick {

// A computer player's answer: the cell it chose (x == 0 when the search chose none: the
// position already holds a five, no cell is next to a stone, or the depth is 0), the score
// from black's point of view that the move driver reports (a knowing player's own value), and
// for a knowing player the value of its model of the opponent.
struct MoveChoice {
    int x = 0;
    int y = 0;
    Score score = 0;
    Score modelScore = 0;
    bool found() const { return x != 0; }
    bool operator==(const MoveChoice&) const = default;
};

}  // namespace tarnwick
