#include "players/ReplyTable.h"

namespace tarnwick {

namespace {

// By the colour of the entry (white 0, black 1), the colour of the new stone and the window's
// code before it.
using Shifts = std::array<std::array<std::array<PatternSummary, 36>, 2>, 2>;

PatternSummary minus(const PatternSummary& a, const PatternSummary& b) {
    return {a.baseA - b.baseA, a.baseB - b.baseB, a.fours - b.fours, a.fives - b.fives};
}

PatternSummary& operator+=(PatternSummary& s, const PatternSummary& change) {
    s.baseA += change.baseA;
    s.baseB += change.baseB;
    s.fours += change.fours;
    s.fives += change.fives;
    return s;
}

PatternSummary& operator-=(PatternSummary& s, const PatternSummary& change) {
    s.baseA -= change.baseA;
    s.baseB -= change.baseB;
    s.fours -= change.fours;
    s.fives -= change.fives;
    return s;
}

Shifts buildShifts() {
    Shifts shifts{};
    for (int c : {black, white})
        for (int mover : {black, white})
            for (int b = 0; b <= 4; ++b)
                for (int w = 0; b + w <= 4; ++w) {
                    const int code = b * 6 + w;
                    const int next = code + Position::codeStep(mover);
                    shifts[c == black][mover == black][code] =
                        minus(shareChange(c, next), shareChange(c, code));
                }
    return shifts;
}

const Shifts shifts = buildShifts();

// Whether window w holds cell.
bool holds(int w, Cell cell) {
    for (const Cell c : windowCells(w))
        if (c == cell) return true;
    return false;
}

}  // namespace

const PatternSummary& ReplyTable::windowShift(int c, int mover, int code) {
    return shifts[c == black][mover == black][code];
}

void ReplyTable::reset(const Position& pos) {
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y)
            if (pos.stone(x, y) == 0) recount(pos, {x, y});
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

PatternSummary ReplyTable::changeAfter(const Position& pos, Cell moved, int mover, int c,
                                       Cell cell) const {
    PatternSummary s = change(c, cell);
    const int dx = moved.x - cell.x, dy = moved.y - cell.y;
    if (dx < -4 || dx > 4 || dy < -4 || dy > 4 || !(dx == 0 || dy == 0 || dx == dy || dx == -dy))
        return s;
    const auto& through = pos.windows()[cell.x][cell.y];
    for (int k = 1; k <= through[0]; ++k)
        if (holds(through[k], moved)) s += windowShift(c, mover, pos.windowCode(through[k]));
    return s;
}

}  // namespace tarnwick
