#pragma once

#include <array>

#include "board/Position.h"
#include "players/PatternSummary.h"

namespace tarnwick {

namespace detail {

// What a stone changes in the entries of the other cells of a window, by the entries' colour
// (white 0, black 1), the new stone's colour and the window's code before it.
constexpr auto buildReplyShifts() {
    std::array<std::array<std::array<PatternSummary, 36>, 2>, 2> table{};
    for (int c : {black, white})
        for (int mover : {black, white})
            for (int b = 0; b <= 4; ++b)
                for (int w = 0; b + w <= 4; ++w) {
                    const int code = b * 6 + w;
                    const int next = code + Position::codeStep(mover);
                    table[c == black][mover == black][code] =
                        shareChange(c, next) - shareChange(c, code);
                }
    return table;
}

inline constexpr auto replyShifts = buildReplyShifts();

}  // namespace detail

// What a stone of either colour would change in a position's pattern summary, on every empty
// cell near the stones, kept up to date stone by stone: a search scores a leaf, or orders its
// moves, with four additions instead of a walk over the windows through the cell. A stone
// changes the entries of the empty cells that share a window with it; a cell's own entries are
// recounted when it is emptied again.
class ReplyTable {
public:
    // Recounts the empty cells within reach (king's moves) of a stone of pos: the cells that a
    // search of that many plies can score.
    void reset(const Position& pos, int reach);
    // After pos.addStone(cell, c) and after pos.removeStone(cell, c).
    void placed(const Position& pos, Cell cell, int c);
    void lifted(const Position& pos, Cell cell, int c);

    // What a stone of colour c on the empty cell changes in the summary.
    const PatternSummary& change(int c, Cell cell) const { return table_[c == black][index(cell)]; }
    // The same once the empty cell `moved` holds a stone of colour mover too.
    PatternSummary changeAfter(const Position& pos, Cell moved, int mover, int c, Cell cell) const {
        PatternSummary s = change(c, cell);
        const int dx = cell.x - moved.x, dy = cell.y - moved.y;
        if (dx * dy != 0 && dx != dy && dx != -dy) return s;  // no line holds both
        forEachSharedWindow(moved, cell,
                            [&](int w) { s += windowShift(c, mover, pos.windowCode(w)); });
        return s;
    }

    // What a stone of colour mover changes in the entry of colour c of each other cell of a
    // window whose code is `code` before the stone.
    static constexpr const PatternSummary& windowShift(int c, int mover, int code) {
        return detail::replyShifts[c == black][mover == black][code];
    }

    static constexpr int index(Cell cell) { return cell.x * 16 + cell.y; }

private:
    void recount(const Position& pos, Cell cell);

    std::array<std::array<PatternSummary, 256>, 2> table_{};
};

}  // namespace tarnwick
