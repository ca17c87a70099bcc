#include "players/ReplyTable.h"

namespace tarnwick {

void ReplyTable::reset(const Position& pos, int reach) {
    // The cells within reach of a stone: the stones' squares of side 2 reach + 1, as a union.
    std::array<std::array<bool, boardSize + 2>, boardSize + 2> nearStone{};
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y) {
            if (pos.stone(x, y) == 0) continue;
            for (int u = std::max(1, x - reach); u <= std::min(boardSize, x + reach); ++u)
                for (int v = std::max(1, y - reach); v <= std::min(boardSize, y + reach); ++v)
                    nearStone[u][v] = true;
        }
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y)
            if (nearStone[x][y] && pos.stone(x, y) == 0) recount(pos, {x, y});
}

void ReplyTable::recount(const Position& pos, Cell cell) {
    PatternSummary& toBlack = table_[1][index(cell)];
    PatternSummary& toWhite = table_[0][index(cell)];
    toBlack = toWhite = {};
    const auto& through = pos.windows()[cell.x][cell.y];
    for (int k = 1; k <= through[0]; ++k) {
        const int code = pos.windowCode(through[k]);
        toBlack += shareChange(black, code);
        toWhite += shareChange(white, code);
    }
}

void ReplyTable::placed(const Position& pos, Cell cell, int c) {
    const auto& through = pos.windows()[cell.x][cell.y];
    for (int k = 1; k <= through[0]; ++k) {
        const int w = through[k];
        const int code = pos.windowCode(w) - Position::codeStep(c);  // before the stone
        const PatternSummary& toBlack = windowShift(black, c, code);
        const PatternSummary& toWhite = windowShift(white, c, code);
        for (const Cell other : windowCells(w)) {
            if (pos.stone(other.x, other.y) != 0) continue;
            table_[1][index(other)] += toBlack;
            table_[0][index(other)] += toWhite;
        }
    }
}

void ReplyTable::lifted(const Position& pos, Cell cell, int c) {
    const auto& through = pos.windows()[cell.x][cell.y];
    for (int k = 1; k <= through[0]; ++k) {
        const int w = through[k];
        const int code = pos.windowCode(w);
        const PatternSummary& toBlack = windowShift(black, c, code);
        const PatternSummary& toWhite = windowShift(white, c, code);
        for (const Cell other : windowCells(w)) {
            if (other == cell || pos.stone(other.x, other.y) != 0) continue;
            table_[1][index(other)] -= toBlack;
            table_[0][index(other)] -= toWhite;
        }
    }
    recount(pos, cell);
}

}  // namespace tarnwick
