#include "board/Position.h"

namespace tarnwick {

namespace {

// A window's code grows by 6 for a black stone and by 1 for a white one.
inline int codeStep(int c) {
    return c == black ? 6 : 1;
}

// A stone of colour c enters a window holding own stones of c and opp of the other colour.
inline void countStone(PatternTable& patterns, int own, int opp, int c) {
    if (opp == 0) {
        if (own >= 1) --patterns[own][c + 1];
        ++patterns[own + 1][c + 1];
    } else if (own == 0) {
        --patterns[opp][1 - c];  // the window is now blocked for both colours
    }
}

// The inverse: a stone of colour c leaves a window that held own stones of c, itself included.
inline void uncountStone(PatternTable& patterns, int own, int opp, int c) {
    if (opp == 0) {
        --patterns[own][c + 1];
        if (own - 1 >= 1) ++patterns[own - 1][c + 1];
    } else if (own - 1 == 0) {
        ++patterns[opp][1 - c];  // open again for the other colour
    }
}

}  // namespace

void Position::addStone(int x, int y, int c) {
    board[x][y] = static_cast<Integer>(c);
    const auto& list = (*windows_)[x][y];
    for (int k = 1; k <= list[0]; ++k) {
        const int w = list[k];
        auto& count = windowCount[w];
        countStone(patternCount, count[c + 1], count[1 - c], c);
        ++count[c + 1];
        windowCode[w] = static_cast<std::uint8_t>(windowCode[w] + codeStep(c));
    }
    addNeighbours(x, y, 1);
}

void Position::removeStone(int x, int y, int c) {
    board[x][y] = 0;
    const auto& list = (*windows_)[x][y];
    for (int k = 1; k <= list[0]; ++k) {
        const int w = list[k];
        auto& count = windowCount[w];
        uncountStone(patternCount, count[c + 1], count[1 - c], c);
        --count[c + 1];
        windowCode[w] = static_cast<std::uint8_t>(windowCode[w] - codeStep(c));
    }
    addNeighbours(x, y, -1);
}

// The margin rows and columns 0 and 16 absorb the updates of edge cells.
void Position::addNeighbours(int x, int y, int delta) {
    for (int d = -1; d <= 1; d += 2) {
        nearCount[x + d][y] = static_cast<Integer>(nearCount[x + d][y] + delta);
        nearCount[x][y + d] = static_cast<Integer>(nearCount[x][y + d] + delta);
        nearCount[x + d][y + d] = static_cast<Integer>(nearCount[x + d][y + d] + delta);
        nearCount[x + d][y - d] = static_cast<Integer>(nearCount[x + d][y - d] + delta);
    }
}

void Position::clear() {
    board = {};
    windowCount = {};
    patternCount = {};
    nearCount = {};
    windowCode = {};
    stepNum = 0;
}

}  // namespace tarnwick
