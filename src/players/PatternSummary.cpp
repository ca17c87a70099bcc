/*
 * Builds a summary from the whole pattern table, or derives one from the windows through a new
 * stone's cell.
 */
#include "players/PatternSummary.h"

namespace tarnwick {

PatternSummary summarize(const PatternTable& patterns) {
    PatternSummary s;
    for (int n = 1; n <= 5; ++n) {
        s += detail::patternShare(n, black, patterns[n][black + 1]);
        s += detail::patternShare(n, white, patterns[n][white + 1]);
    }
    return s;
}

PatternSummary summaryAfter(const Position& pos, const PatternSummary& summary, int x, int y,
                            int c) {
    PatternSummary s = summary;
    const auto& list = pos.windows()[x][y];
    // Entry 0 holds the number of windows; the codes read are those before the stone.
    for (int k = 1; k <= list[0]; ++k) s += shareChange(c, pos.windowCode(list[k]));
    return s;
}

}  // namespace tarnwick
