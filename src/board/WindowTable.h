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

// The four lines of the board, each in the direction in which windowCells lists its windows.
inline constexpr std::array<Cell, 4> lineDirections{{{1, 0}, {0, 1}, {1, 1}, {-1, 1}}};

// The cell t steps (t may be negative) from cell along line d.
constexpr Cell alongLine(Cell cell, int d, int t) {
    return {cell.x + t * lineDirections[d].x, cell.y + t * lineDirections[d].y};
}

// By cell, line (an index of lineDirections) and place k (0..4): the window along that line
// whose k-th cell the cell is, 0 where the board ends first. A cell t steps further along the
// line lies in the windows of places max(0, -t) to min(4, 4 - t).
using LineWindowTable = std::array<std::array<std::array<std::array<std::int16_t, 5>, 4>, 16>, 16>;

namespace detail {

constexpr LineWindowTable buildLineWindows() {
    LineWindowTable table{};
    for (int w = 1; w <= windowTotal; ++w) {
        const auto& cells = windowCellTable[w];
        const Cell step{cells[1].x - cells[0].x, cells[1].y - cells[0].y};
        int line = 0;
        while (!(lineDirections[line] == step)) ++line;
        for (int k = 0; k < 5; ++k)
            table[cells[k].x][cells[k].y][line][k] = static_cast<std::int16_t>(w);
    }
    return table;
}

inline constexpr LineWindowTable lineWindowTable = buildLineWindows();

}  // namespace detail

// The windows through cell along line d, by the cell's place in them (0 for none).
constexpr const std::array<std::int16_t, 5>& windowsAlong(Cell cell, int d) {
    return detail::lineWindowTable[cell.x][cell.y][d];
}

// Where cell b lies from cell a when the two share a window: on line `line`, `distance` steps
// (-4..4, not 0) along lineDirections[line].
struct LinePlace {
    int line = -1;  // -1 when they share no window
    int distance = 0;
    constexpr bool found() const { return line >= 0; }
};

namespace detail {

// By the step (dx + 4, dy + 4) from one cell to the other.
constexpr std::array<std::array<LinePlace, 9>, 9> buildLinePlaces() {
    std::array<std::array<LinePlace, 9>, 9> places{};
    for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -4; dy <= 4; ++dy) {
            LinePlace& place = places[dx + 4][dy + 4];
            place = {-1, 0};
            if (dx == 0 && dy == 0) continue;
            if (dy == 0)
                place = {0, dx};
            else if (dx == 0)
                place = {1, dy};
            else if (dx == dy)
                place = {2, dx};
            else if (dx == -dy)
                place = {3, dy};
        }
    return places;
}

inline constexpr auto linePlaceTable = buildLinePlaces();

}  // namespace detail

// A table lookup: the search asks it for many leaves, where a chain of tests would branch.
constexpr LinePlace linePlace(Cell a, Cell b) {
    const int dx = b.x - a.x, dy = b.y - a.y;
    if (dx < -4 || dx > 4 || dy < -4 || dy > 4) return {};
    return detail::linePlaceTable[dx + 4][dy + 4];
}

// Whether two cells lie in a common window: on one line, at most four cells apart.
constexpr bool sharesWindow(Cell a, Cell b) {
    return a == b || linePlace(a, b).found();
}

// The steps of a knight's move: to the cells off a cell's lines that lie within two king's steps.
inline constexpr std::array<Cell, 8> knightSteps{
    {{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}}};

// Calls f(w) for every window w that holds both of two different cells: they lie on one line
// at most four cells apart, and the windows of that line that reach over both hold them.
template <typename F>
constexpr void forEachSharedWindow(Cell a, Cell b, F&& f) {
    const int dx = b.x - a.x, dy = b.y - a.y;
    if (dx < -4 || dx > 4 || dy < -4 || dy > 4) return;
    const auto lowest = [](int u, int v) { return u < v ? u : v; };
    const auto highest = [](int u, int v) { return u > v ? u : v; };
    // A window's first cell, counted along the line by the coordinate t that grows along it,
    // lies from the later cell's t - 4 to the earlier cell's t, and within [low, high].
    const auto starts = [&](int ta, int tb, int low, int high, auto&& number) {
        for (int t = highest(highest(ta, tb) - 4, low); t <= lowest(lowest(ta, tb), high); ++t)
            f(number(t));
    };
    if (dy == 0) {  // a row: windows 11 (y - 1) + x, x = 1..11
        starts(a.x, b.x, 1, 11, [&](int x) { return 11 * (a.y - 1) + x; });
    } else if (dx == 0) {  // a column: 165 + 11 (x - 1) + y
        starts(a.y, b.y, 1, 11, [&](int y) { return 165 + 11 * (a.x - 1) + y; });
    } else if (dx == dy) {  // falling to the right from (i, j): 330 + 11 (j - 1) + i
        const int shift = a.y - a.x;
        starts(a.x, b.x, highest(1, 1 - shift), lowest(11, 11 - shift),
               [&](int i) { return 330 + 11 * (i + shift - 1) + i; });
    } else if (dx == -dy) {  // falling to the left from (16 - i, j): 451 + 11 (j - 1) + i
        const int sum = a.x + a.y;
        // The first cell (sum - j, j) needs 5 <= sum - j <= 15.
        starts(a.y, b.y, highest(1, sum - 15), lowest(11, sum - 5),
               [&](int j) { return 451 + 11 * (j - 1) + 16 - (sum - j); });
    }
}

}  // namespace tarnwick
