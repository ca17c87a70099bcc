#include "players/Evaluation.h"

#include <algorithm>
#include <cstdint>

namespace tarnwick {

namespace {

// Computer A weighs windows with one to four stones, Computer B only those with two or three.
template <int FirstCount, int LastCount>
Score evaluate(const PatternTable& patterns, int stepNum, int depth) {
    const auto count = [&](int n, int c) { return int{patterns[n][c + 1]}; };
    std::int64_t s = 0;
    std::int64_t weight = 1;
    for (int i = 1; i <= LastCount; ++i) {
        weight *= 5;
        if (i >= FirstCount) s += weight * (count(i, black) - count(i, white));
    }
    const int b4 = count(4, black), w4 = count(4, white);
    const int b5 = count(5, black), w5 = count(5, white);
    const bool blackToMove = stepNum % 2 == 0;
    std::int64_t e = s;
    if (w5 > 0) {
        e = s - std::int64_t{w5} * infScore - 5000 - 3125 * w4;
    } else if (b5 > 0) {
        e = s + std::int64_t{b5} * infScore + 5000 + 3125 * b4;
    } else if (depth != 0) {
        e = s;
    } else if (blackToMove && b4 > 0) {
        e = s + winScore + 5000 + 3125 * b4;
    } else if (!blackToMove && w4 > 0) {
        e = s - winScore - 5000 - 3125 * w4;
    }
    // Only a board crowded with fives, which no game reaches, could leave the 32-bit range.
    return static_cast<Score>(std::clamp<std::int64_t>(e, -scoreLimit, scoreLimit));
}

}  // namespace

Score evaluateA(const PatternTable& patterns, int stepNum, int depth) {
    return evaluate<1, 4>(patterns, stepNum, depth);
}
Score evaluateB(const PatternTable& patterns, int stepNum, int depth) {
    return evaluate<2, 3>(patterns, stepNum, depth);
}

}  // namespace tarnwick
