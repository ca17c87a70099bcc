#pragma once

#include <array>

#include "board/Position.h"
#include "players/PatternSummary.h"

namespace tarnwick {

// What a stone of each colour on one cell changes in a pattern summary: [0] for a white stone,
// [1] for a black one.
using ReplyEntry = std::array<PatternSummary, 2>;

namespace detail {

// What a stone changes in the entries of the other cells of a window, by the stone's colour
// (white 0, black 1) and the window's code before it.
constexpr auto buildReplyShifts() {
    std::array<std::array<ReplyEntry, 36>, 2> table{};
    for (int mover : {black, white})
        for (int b = 0; b <= 4; ++b)
            for (int w = 0; b + w <= 4; ++w) {
                const int code = b * 6 + w;
                const int next = code + Position::codeStep(mover);
                for (int c : {black, white})
                    table[mover == black][code][c == black] =
                        shareChange(c, next) - shareChange(c, code);
            }
    return table;
}

inline constexpr auto replyShifts = buildReplyShifts();

// What a stone of each colour changes in the summary through one window, by its code.
constexpr auto buildEntryShares() {
    std::array<ReplyEntry, 36> table{};
    for (int code = 0; code < 36; ++code)
        table[code] = {shareChange(white, code), shareChange(black, code)};
    return table;
}

inline constexpr auto entryShares = buildEntryShares();

}  // namespace detail

// What a stone of either colour would change in a position's pattern summary, on every empty
// cell near the stones, kept up to date stone by stone: a search scores a leaf, or orders its
// moves, with four additions instead of a walk over the windows through the cell. A stone
// changes the entries of the cells that share a window with it: the cells on its four lines, up
// to four cells away. The entries of occupied cells, and of a margin of four cells around the
// board, are shifted too, unread: that way no shift asks where a line ends or what a cell
// holds. A search lifts its stones in the reverse order, so the shifts an occupied cell took are
// taken back before it is emptied again, and its entries hold once more.
class ReplyTable {
public:
    // Recounts the empty cells within reach (king's moves) of a stone of pos: the cells that a
    // search of that many plies can score.
    void reset(const Position& pos, int reach);
    // Before pos.addStone(cell, c) and after pos.removeStone(cell, c): pos has no stone on cell.
    void placing(const Position& pos, Cell cell, int c);
    void lifted(const Position& pos, Cell cell, int c);

    // What a stone of colour c on the empty cell changes in the summary.
    const PatternSummary& change(int c, Cell cell) const { return table_[index(cell)][c == black]; }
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
        return detail::replyShifts[mover == black][code][c == black];
    }

    // What a stone of colour mover, not on the board yet, changes in the entries of colour c of
    // the cells on its four lines: [d][t + 4] for the cell t steps (-4..4) along line d (an
    // index of lineDirections), the sum of its windowShift over the windows holding both.
    using LineShifts = std::array<std::array<PatternSummary, 9>, 4>;
    static LineShifts shiftsAround(const Position& pos, Cell stone, int mover, int c);
    // The same as if the empty cell `pending` held a stone of colour pendingColour too.
    static LineShifts shiftsAround(const Position& pos, Cell stone, int mover, int c, Cell pending,
                                   int pendingColour);

    // The place of a cell's entries, growing in scan order; the margin's cells have one too.
    static constexpr int index(Cell cell) {
        return (cell.x + margin - 1) * side + cell.y + margin - 1;
    }

private:
    // Adds (Sign 1) or takes back (Sign -1) what a stone of colour mover changes in the entries
    // around it; pos's window codes are those without the stone.
    template <int Sign>
    void shiftAround(const Position& pos, Cell stone, int mover);
    void recount(const Position& pos, Cell cell);
    static PatternSummary counted(const Position& pos, int c, Cell cell);

    static constexpr int margin = 4;
    static constexpr int side = boardSize + 2 * margin;
    std::array<ReplyEntry, side * side> table_{};
};

}  // namespace tarnwick
