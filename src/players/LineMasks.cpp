#include "players/LineMasks.h"

#include <cassert>

namespace tarnwick {

// Most cells are empty and no candidates: only the stones and the candidates need a bit set.
void LineMasks::reset(const Position& pos) {
    static constexpr Masks emptyBoard = [] {
        Masks masks{};
        for (int x = 1; x <= boardSize; ++x)
            for (int y = 1; y <= boardSize; ++y) set(masks, {x, y}, true);
        return masks;
    }();
    empty_ = emptyBoard;
    candidates_ = {};
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y)
            if (pos.stone(x, y) != 0)
                set(empty_, {x, y}, false);
            else if (pos.isCandidate(x, y))
                set(candidates_, {x, y}, true);
}

// A stone leaves its cell's bits and makes candidates of its empty neighbours.
void LineMasks::placed(const Position& pos, Cell cell) {
    set(candidates_, cell, false);
    set(empty_, cell, false);
    for (int x = cell.x - 1; x <= cell.x + 1; ++x)
        for (int y = cell.y - 1; y <= cell.y + 1; ++y)
            if (onBoard(x, y) && pos.stone(x, y) == 0) set(candidates_, {x, y}, true);
    assert(matches(pos, cell));
}

// The cell is empty again, a candidate where a stone is still beside it; of its empty
// neighbours, all candidates while it held the stone, those with no stone beside them now leave.
void LineMasks::lifted(const Position& pos, Cell cell) {
    set(empty_, cell, true);
    set(candidates_, cell, pos.neighbours(cell.x, cell.y) > 0);
    for (int x = cell.x - 1; x <= cell.x + 1; ++x)
        for (int y = cell.y - 1; y <= cell.y + 1; ++y)
            if (onBoard(x, y) && pos.stone(x, y) == 0 && pos.neighbours(x, y) == 0)
                set(candidates_, {x, y}, false);
    assert(matches(pos, cell));
}

// Debug builds check the bits of the cell and its neighbours against the position.
bool LineMasks::matches(const Position& pos, Cell cell) const {
    for (int x = cell.x - 1; x <= cell.x + 1; ++x)
        for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
            if (!onBoard(x, y)) continue;
            for (int d = 0; d < 4; ++d) {
                const std::uint32_t bit = 1u << (placeOf({x, y}, d) + 4);
                const int line = lineOf({x, y}, d);
                if (((empty_[d][line] & bit) != 0) != (pos.stone(x, y) == 0)) return false;
                if (((candidates_[d][line] & bit) != 0) != pos.isCandidate(x, y)) return false;
            }
        }
    return true;
}

}  // namespace tarnwick
