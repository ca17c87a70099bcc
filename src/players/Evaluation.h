#pragma once

#include <algorithm>
#include <cstdint>

#include "board/Position.h"
#include "players/PatternSummary.h"

namespace tarnwick {

// Static evaluations of the two computer players, from black's point of view. They read only
// the pattern counts and the parity of stepNum (black to move when it is even); depth is the
// search depth left at the node: only at a leaf (depth 0) does a four of the side to move
// score as a win to come. Computer A weighs windows of one to four stones, Computer B only
// those of two and three.
using Evaluation = Score (*)(const PatternSummary& summary, int stepNum, int depth);

namespace detail {

// The rules shared by both players on top of their own base sum s, where a five is on the board
// or a four of the side to move counts at a leaf.
Score decideThreat(std::int64_t s, const PatternSummary& p, int stepNum, int depth);

// The rules shared by both players on top of their own base sum s. Most positions that a search
// scores hold no five and, at a leaf, no four of the side to move: their score is s.
inline Score decide(std::int32_t s, const PatternSummary& p, int stepNum, int depth) {
    const int moversFours = stepNum % 2 == 0 ? p.blackFours() : p.whiteFours();
    if (p.fives == 0 && (depth != 0 || moversFours == 0)) return s;
    return decideThreat(s, p, stepNum, depth);
}

inline Score decideThreat(std::int64_t s, const PatternSummary& p, int stepNum, int depth) {
    const bool blackToMove = stepNum % 2 == 0;
    std::int64_t e = s;
    if (p.whiteFives() > 0) {
        e = s - std::int64_t{p.whiteFives()} * infScore - 5000 - 3125 * p.whiteFours();
    } else if (p.blackFives() > 0) {
        e = s + std::int64_t{p.blackFives()} * infScore + 5000 + 3125 * p.blackFours();
    } else if (depth != 0) {
        e = s;
    } else if (blackToMove && p.blackFours() > 0) {
        e = s + winScore + 5000 + 3125 * p.blackFours();
    } else if (!blackToMove && p.whiteFours() > 0) {
        e = s - winScore - 5000 - 3125 * p.whiteFours();
    }
    // Only a board crowded with fives, which no game reaches, could leave the 32-bit range.
    return static_cast<Score>(std::clamp<std::int64_t>(e, -scoreLimit, scoreLimit));
}

}  // namespace detail

inline Score evaluateA(const PatternSummary& summary, int stepNum, int depth) {
    return detail::decide(summary.baseA, summary, stepNum, depth);
}
inline Score evaluateB(const PatternSummary& summary, int stepNum, int depth) {
    return detail::decide(summary.baseB, summary, stepNum, depth);
}

// The value of a node where the search stops, with depth plies left: a five counts more the
// nearer it is to the root.
inline Score terminalValue(int depth, Score e) {
    const std::int64_t v = std::int64_t{depth + 1} * e;
    return static_cast<Score>(std::clamp<std::int64_t>(v, -scoreLimit, scoreLimit));
}

inline Score evaluateA(const Position& pos, int depth) {
    return evaluateA(summarize(pos.patternTable()), pos.stepNum, depth);
}
inline Score evaluateB(const Position& pos, int depth) {
    return evaluateB(summarize(pos.patternTable()), pos.stepNum, depth);
}

}  // namespace tarnwick
