#include "board/WindowTable.h"

namespace tarnwick {

namespace {

void enterWindow(CellWindowTable& table, int number, int x, int y, int dx, int dy) {
    for (int k = 0; k < 5; ++k) {
        auto& list = table[x + k * dx][y + k * dy];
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

const std::array<Cell, 5>& windowCells(int w) {
    static const auto cells = [] {
        std::array<std::array<Cell, 5>, windowTotal + 1> byWindow{};
        std::array<int, windowTotal + 1> filled{};
        const CellWindowTable& table = cellWindows();
        for (int x = 1; x <= boardSize; ++x)
            for (int y = 1; y <= boardSize; ++y)
                for (int k = 1; k <= table[x][y][0]; ++k) {
                    const int number = table[x][y][k];
                    byWindow[number][filled[number]++] = {x, y};
                }
        return byWindow;
    }();
    return cells[w];
}

}  // namespace tarnwick
