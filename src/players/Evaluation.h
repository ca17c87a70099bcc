#pragma once

#include "board/Position.h"

namespace tarnwick {

// Static evaluations of the two computer players, from black's point of view. They read only
// patternCount and the parity of stepNum (black to move when it is even); depth is the search
// depth left at the node: only at a leaf (depth 0) does a four of the side to move score as a
// win to come.
Score evaluateA(const PatternTable& patterns, int stepNum, int depth);
Score evaluateB(const PatternTable& patterns, int stepNum, int depth);

inline Score evaluateA(const Position& pos, int depth) {
    return evaluateA(pos.patternCount, pos.stepNum, depth);
}
inline Score evaluateB(const Position& pos, int depth) {
    return evaluateB(pos.patternCount, pos.stepNum, depth);
}

}  // namespace tarnwick
