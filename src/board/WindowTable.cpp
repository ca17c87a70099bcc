/*
 * Lists under each cell the numbers of the windows of five through it, in one table that
 * cellWindows shares.
 */
#include "board/WindowTable.h"

namespace tarnwick {

namespace {

void enterWindow(CellWindowTable& table, int number, int x, int y, int dx, int dy) {
    for (int k = 0; k < 5; ++k) {
        auto& list = table[x + k * dx][y + k * dy];
        // Raised first, the count names the next free slot; four lines with five places each need
        // at most slots 1 to 20.
        list[0] = static_cast<std::int16_t>(list[0] + 1);
        list[list[0]] = static_cast<std::int16_t>(number);
    }
}

}  // namespace

CellWindowTable buildWindows() {
    CellWindowTable table{};
    for (int i = 1; i <= boardSize; ++i) {
        for (int j = 1; j <= boardSize; ++j) {
            if (i <= 11) enterWindow(table, 11 * (j - 1) + i, i, j, 1, 0);
            if (j <= 11) enterWindow(table, 165 + 11 * (i - 1) + j, i, j, 0, 1);
            if (i <= 11 && j <= 11) {
                enterWindow(table, 330 + 11 * (j - 1) + i, i, j, 1, 1);
                // For i = 1 the window starts at x = 15 and runs left to 11.
                enterWindow(table, 451 + 11 * (j - 1) + i, 16 - i, j, -1, 1);
            }
        }
    }
    return table;
}

const CellWindowTable& cellWindows() {
    static const CellWindowTable table = buildWindows();
    return table;
}

}  // namespace tarnwick
