#pragma once

#include <array>

#include "board/Types.h"

namespace tarnwick {

// The winning windows through every cell: slot 0 holds their number n, slots 1..n the window
// numbers in the order buildWindows reaches them.
using CellWindowTable = std::array<std::array<std::array<std::int16_t, 21>, 16>, 16>;

// Numbers the 572 windows of five (horizontal 1..165, vertical 166..330, the two diagonal
// families 331..451 and 452..572) and lists them per cell.
CellWindowTable buildWindows();

// The table, built once on first use and never changed afterwards.
const CellWindowTable& cellWindows();

// The five cells of window w (1..572), from one end of its line to the other.
const std::array<Cell, 5>& windowCells(int w);

}  // namespace tarnwick
