#include "board/Position.h"

#include <cassert>

namespace tarnwick {

namespace {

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
    assert(onBoard(x, y) && isColour(c) && board_[x][y] == 0);
    board_[x][y] = static_cast<std::int16_t>(c);
    const auto& list = (*windows_)[x][y];
    for (int k = 1; k <= list[0]; ++k) {
        const int w = list[k];
        auto& count = windowCount_[w];
        countStone(patternCount_, count[c + 1], count[1 - c], c);
        ++count[c + 1];
        windowCode_[w] = static_cast<std::uint8_t>(windowCode_[w] + Position::codeStep(c));
    }
    addNeighbours(x, y, 1);
    verifyWindowsThrough(x, y);
}

void Position::removeStone(int x, int y, int c) {
    assert(onBoard(x, y) && isColour(c) && board_[x][y] == c);
    board_[x][y] = 0;
    const auto& list = (*windows_)[x][y];
    for (int k = 1; k <= list[0]; ++k) {
        const int w = list[k];
        auto& count = windowCount_[w];
        uncountStone(patternCount_, count[c + 1], count[1 - c], c);
        --count[c + 1];
        windowCode_[w] = static_cast<std::uint8_t>(windowCode_[w] - Position::codeStep(c));
    }
    addNeighbours(x, y, -1);
    verifyWindowsThrough(x, y);
}

// The margin rows and columns 0 and 16 absorb the updates of edge cells.
void Position::addNeighbours(int x, int y, int delta) {
    for (int d = -1; d <= 1; d += 2) {
        nearCount_[x + d][y] = static_cast<std::int16_t>(nearCount_[x + d][y] + delta);
        nearCount_[x][y + d] = static_cast<std::int16_t>(nearCount_[x][y + d] + delta);
        nearCount_[x + d][y + d] = static_cast<std::int16_t>(nearCount_[x + d][y + d] + delta);
        nearCount_[x + d][y - d] = static_cast<std::int16_t>(nearCount_[x + d][y - d] + delta);
    }
}

// Debug builds recount every window through the changed cell from the stones it holds.
void Position::verifyWindowsThrough([[maybe_unused]] int x, [[maybe_unused]] int y) const {
#ifndef NDEBUG
    const auto& list = (*windows_)[x][y];
    for (int k = 1; k <= list[0]; ++k) {
        const int w = list[k];
        int blacks = 0, whites = 0;
        for (const Cell cell : windowCells(w)) {
            blacks += board_[cell.x][cell.y] == black;
            whites += board_[cell.x][cell.y] == white;
        }
        assert(windowCount_[w][black + 1] == blacks && windowCount_[w][white + 1] == whites);
        assert(windowCode_[w] == blacks * 6 + whites);
    }
    for (int n = 1; n <= 5; ++n) assert(patternCount_[n][0] >= 0 && patternCount_[n][2] >= 0);
#endif
}

void Position::clear() {
    board_ = {};
    windowCount_ = {};
    patternCount_ = {};
    nearCount_ = {};
    windowCode_ = {};
    stepNum = 0;
}

}  // namespace tarnwick
