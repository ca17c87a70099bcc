/*
 * Keeps a set of cells as one word of bits per row, so that growing it by a king's step takes a
 * few shifts for a whole row.
 */
#include "board/NearStones.h"

namespace tarnwick {

CellRows stoneCells(const Position& pos) {
    CellRows stones{};
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y) stones[y] |= std::uint32_t{pos.stone(x, y) != 0} << x;
    return stones;
}

CellRows widened(const CellRows& cells) {
    // Without this mask, a cell at x = 15 would spread to bit 16, off the board.
    constexpr std::uint32_t boardBits = ((1u << boardSize) - 1) << 1;
    CellRows wider{};
    for (int y = 1; y <= boardSize; ++y) {
        const std::uint32_t rows = cells[y - 1] | cells[y] | cells[y + 1];
        wider[y] = (rows | rows << 1 | rows >> 1) & boardBits;
    }
    return wider;
}

CellRows nearStones(const Position& pos, int reach) {
    CellRows near = stoneCells(pos);
    for (int k = 0; k < reach; ++k) near = widened(near);
    return near;
}

}  // namespace tarnwick
