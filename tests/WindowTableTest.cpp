/*
 * Checks the table that maps a board cell to the numbers of the five-cell windows through it.
 * Fixed examples pin the order of some lists. The remaining tests compare cellWindows(),
 * windowCells(), forEachSharedWindow() and linePlace() with slower results worked out here by
 * arithmetic or exhaustive scans. The table is read in both directions, from cell to window and
 * from window to cell, so an entry missing on either side shows up. Coordinates and window numbers
 * start at 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "board/WindowTable.h"

namespace tarnwick {
namespace {

std::vector<int> windowsOf(int x, int y) {
    // Slot 0 holds the length and the window numbers follow from slot 1, so slots past list[0]
    // must not be read.
    const auto& list = cellWindows()[x][y];
    return {list.begin() + 1, list.begin() + 1 + list[0]};
}

struct CellCase {
    int x, y;
    std::vector<int> windows;
};

class CellWindowsTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellWindowsTest, ListsWindowsInBuildOrder) {
    const auto& c = GetParam();
    EXPECT_EQ(windowsOf(c.x, c.y), c.windows);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CellWindowsTest,
    ::testing::Values(CellCase{1, 1, {1, 166, 331}}, CellCase{15, 1, {452, 11, 320}},
                      CellCase{1, 15, {176, 155, 572}}, CellCase{15, 15, {451, 165, 330}},
                      CellCase{3, 3, {331, 23, 343, 24, 188, 189, 25, 190, 355, 462}},
                      CellCase{8, 8, {367, 488, 81,  379, 500, 82,  391, 512, 83,  403,
                                      524, 84,  246, 247, 248, 249, 85,  250, 415, 536}}));

// The cells of window w, from the numbering rule of each family.
std::array<std::pair<int, int>, 5> cellsOf(int w) {
    // The numbers run through 165 rows, 165 columns, then 121 windows of each diagonal family.
    // Within a family the remainder by 11 gives the start along the line and the quotient the line
    // itself; columns swap the two roles. Window 355 gives 355 - 331 = 24, so i = 3 and j = 3, and
    // it runs from (3,3) to (7,7).
    std::array<std::pair<int, int>, 5> cells;
    for (int k = 0; k < 5; ++k) {
        if (w <= 165) {
            const int i = (w - 1) % 11 + 1, j = (w - 1) / 11 + 1;
            cells[k] = {i + k, j};
        } else if (w <= 330) {
            const int j = (w - 166) % 11 + 1, i = (w - 166) / 11 + 1;
            cells[k] = {i, j + k};
        } else if (w <= 451) {
            const int i = (w - 331) % 11 + 1, j = (w - 331) / 11 + 1;
            cells[k] = {i + k, j + k};
        } else {
            const int i = (w - 452) % 11 + 1, j = (w - 452) / 11 + 1;
            cells[k] = {16 - i - k, j + k};
        }
    }
    return cells;
}

TEST(WindowTable, EveryWindowIsListedOnceInEachOfItsFiveCells) {
    std::array<int, windowTotal + 1> seen{};
    int entries = 0;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y) {
            const auto list = windowsOf(x, y);
            entries += static_cast<int>(list.size());
            for (int w : list) {
                ++seen[w];
                bool inWindow = false;
                for (auto [cx, cy] : cellsOf(w)) inWindow |= cx == x && cy == y;
                EXPECT_TRUE(inWindow) << "window " << w << " listed at " << x << "," << y;
            }
        }
    }
    // 572 windows of five cells make 2860 entries. The sum alone would miss one window listed six
    // times and another four, hence the count per window below.
    EXPECT_EQ(entries, 2860);
    for (int w = 1; w <= windowTotal; ++w) EXPECT_EQ(seen[w], 5) << "window " << w;
}

// Tests the helper cellsOf itself against cells written out by hand, since the test above relies
// on its arithmetic.
TEST(WindowTable, NamedWindowsHaveTheirCells) {
    using Cells = std::array<std::pair<int, int>, 5>;
    EXPECT_EQ(cellsOf(1), (Cells{{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}));
    EXPECT_EQ(cellsOf(452), (Cells{{{15, 1}, {14, 2}, {13, 3}, {12, 4}, {11, 5}}}));
    EXPECT_EQ(cellsOf(462), (Cells{{{5, 1}, {4, 2}, {3, 3}, {2, 4}, {1, 5}}}));
    EXPECT_EQ(cellsOf(572), (Cells{{{5, 11}, {4, 12}, {3, 13}, {2, 14}, {1, 15}}}));
    EXPECT_EQ(cellsOf(330), (Cells{{{15, 11}, {15, 12}, {15, 13}, {15, 14}, {15, 15}}}));
}

TEST(WindowTable, EveryWindowsCellsListTheWindow) {
    const CellWindowTable& table = cellWindows();
    for (int w = 1; w <= windowTotal; ++w)
        for (const Cell cell : windowCells(w)) {
            const auto& list = table[cell.x][cell.y];
            EXPECT_NE(std::find(list.begin() + 1, list.begin() + 1 + list[0], w),
                      list.begin() + 1 + list[0])
                << "window " << w << " at " << cell.x << "," << cell.y;
        }
}

TEST(WindowTable, SharedWindowsAreTheWindowsHoldingBothCells) {
    for (int ax = 1; ax <= boardSize; ++ax)
        for (int ay = 1; ay <= boardSize; ++ay)
            for (int bx = 1; bx <= boardSize; ++bx)
                for (int by = 1; by <= boardSize; ++by) {
                    const Cell a{ax, ay}, b{bx, by};
                    // A cell paired with itself is not a pair of stones on a line, so it is left
                    // out.
                    if (a == b) continue;
                    std::vector<int> holdingBoth, shared;
                    for (int w = 1; w <= windowTotal; ++w) {
                        const auto& cells = windowCells(w);
                        if (std::find(cells.begin(), cells.end(), a) != cells.end() &&
                            std::find(cells.begin(), cells.end(), b) != cells.end())
                            holdingBoth.push_back(w);
                    }
                    forEachSharedWindow(a, b, [&](int w) { shared.push_back(w); });
                    // holdingBoth is ascending by construction. Sorting makes the visiting order
                    // irrelevant, while a window reported twice still fails the comparison.
                    std::sort(shared.begin(), shared.end());
                    ASSERT_EQ(shared, holdingBoth) << ax << "," << ay << " and " << bx << "," << by;
                }
}

// linePlace finds the cells that lie on one of a cell's lines, one to four steps away, and the
// line and the step that lead there; no others.
TEST(WindowTable, LinePlaceFindsTheCellsOnACellsLines) {
    const Cell a{8, 8};
    // The range 0 to 16 also covers positions just outside the board and the cell a itself.
    for (int bx = a.x - 8; bx <= a.x + 8; ++bx)
        for (int by = a.y - 8; by <= a.y + 8; ++by) {
            // Stays default-constructed when no direction and step reach b, which is then the
            // answer linePlace must give.
            LinePlace expected;
            for (int d = 0; d < 4; ++d)
                for (int t = -4; t <= 4; ++t)
                    if (t != 0 && a.x + t * lineDirections[d].x == bx &&
                        a.y + t * lineDirections[d].y == by)
                        expected = {d, t};
            const LinePlace place = linePlace(a, {bx, by});
            EXPECT_EQ(place.line, expected.line) << bx << "," << by;
            EXPECT_EQ(place.distance, expected.distance) << bx << "," << by;
        }
}

TEST(WindowTable, CountsPerCellAreSymmetric) {
    int full = 0, corners = 0;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y) {
            const int n = cellWindows()[x][y][0];
            EXPECT_EQ(n, cellWindows()[16 - x][y][0]);
            EXPECT_EQ(n, cellWindows()[x][16 - y][0]);
            EXPECT_EQ(n, cellWindows()[y][x][0]);
            // Twenty is five windows in each of four directions, which needs x and y both within 5
            // to 11: 7 × 7 = 49 cells. A corner has one row, one column and one diagonal.
            full += n == 20;
            corners += n == 3;
        }
    }
    EXPECT_EQ(full, 49);
    EXPECT_EQ(corners, 4);
    // Index 0 lies outside the 1-based board, so its list must be empty.
    EXPECT_EQ(cellWindows()[0][0][0], 0);
}

}  // namespace
}  // namespace tarnwick
