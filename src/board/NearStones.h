#pragma once

#include <array>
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

}  // namespace tarnwick
