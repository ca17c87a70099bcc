/*
 * Reads results off the window counts that Position keeps up to date, without scanning the stones.
 */
#include "board/Rules.h"

namespace tarnwick {

namespace {

bool anyWindowOpen(const Position& pos) {
    for (int w = 1; w <= windowTotal; ++w) {
        if (pos.windowStones(w, white) == 0 || pos.windowStones(w, black) == 0) return true;
    }
    return false;
}

}  // namespace

GameResult checkWin(const Position& pos, int x, int y, int c) {
    if (pos.stepNum < 9) return GameResult::running;  // nobody has five stones before the ninth
    const auto& list = pos.windows()[x][y];
    for (int k = 1; k <= list[0]; ++k) {
        // Six in a row also fills a window of five, so longer lines win too.
        if (pos.windowStones(list[k], c) == 5) return fiveOf(c);
    }
    // Draws are tested after the five, since the stone that fills the board may win.
    if (!anyWindowOpen(pos)) return GameResult::drawn;
    if (pos.stepNum >= maxStones) return GameResult::drawn;
    return GameResult::running;
}

bool holdsFive(const Position& pos) {
    return pos.patterns(5, black) > 0 || pos.patterns(5, white) > 0;
}

}  // namespace tarnwick
