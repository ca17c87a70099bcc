#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/Position.h"

namespace tarnwick {

// A set of the board's cells as rows of bits: row y, bit x.
using CellRows = std::array<std::uint32_t, boardSize + 2>;

inline bool holds(const CellRows& cells, Cell cell) {
    return (cells[cell.y] >> cell.x & 1u) != 0;
}

// The cells that hold a stone of pos.
CellRows stoneCells(const Position& pos);
// The cells of the board within one king's step of one of `cells`, those too.
CellRows widened(const CellRows& cells);
// The cells within reach king's steps of a stone of pos.
CellRows nearStones(const Position& pos, int reach);

// Calls visit(cell) for the cells of `cells` that `stones` does not hold, row by row.
template <typename Visit>
void forEachEmpty(const CellRows& cells, const CellRows& stones, Visit&& visit) {
    for (int y = 1; y <= boardSize; ++y)
        for (std::uint32_t row = cells[y] & ~stones[y]; row != 0; row &= row - 1)
            visit(Cell{std::countr_zero(row), y});
}

}  // namespace tarnwick
