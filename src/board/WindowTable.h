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

namespace detail {

// The cells of every window, numbered as buildWindows numbers them.
constexpr std::array<std::array<Cell, 5>, windowTotal + 1> buildWindowCells() {
    std::array<std::array<Cell, 5>, windowTotal + 1> cells{};
    const auto line = [&](int number, int x, int y, int dx, int dy) {
        for (int k = 0; k < 5; ++k) cells[number][k] = {x + k * dx, y + k * dy};
    };
    for (int i = 1; i <= boardSize; ++i)
        for (int j = 1; j <= boardSize; ++j) {
            if (i <= 11) line(11 * (j - 1) + i, i, j, 1, 0);
            if (j <= 11) line(165 + 11 * (i - 1) + j, i, j, 0, 1);
            if (i <= 11 && j <= 11) {
                line(330 + 11 * (j - 1) + i, i, j, 1, 1);
                line(451 + 11 * (j - 1) + i, 16 - i, j, -1, 1);
            }
        }
    return cells;
}

inline constexpr auto windowCellTable = buildWindowCells();

}  // namespace detail

// The five cells of window w (1..572), from one end of its line to the other.
constexpr const std::array<Cell, 5>& windowCells(int w) {
    return detail::windowCellTable[w];
}

}  // namespace tarnwick
