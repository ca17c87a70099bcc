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
    // the cells on one of its lines, kept as prefix sums of its windowShift over the windows
    // along the line by the stone's place in them: a cell t steps away shares the windows of
    // places max(0, -t) to min(4, 4 - t), so its shift is one prefix or the difference of two.
    struct LineShift {
        std::array<PatternSummary, 6> prefix;
        // The shift of the cell t steps (-4..4, not 0) along the line.
        PatternSummary at(int t) const { return t > 0 ? prefix[5 - t] : prefix[5] - prefix[-t]; }
    };
    // The stone's line d (an index of lineDirections).
    static LineShift lineShift(const Position& pos, Cell stone, int d, int mover, int c) {
        return lineShift(pos, stone, d, mover, c, [](int) { return 0; });
    }
    // The same as if the empty cell `pending`, t steps along line pending.line, held a stone of
    // colour pendingColour too: it lies in the windows of places -t to 4 - t of that line.
    static LineShift lineShift(const Position& pos, Cell stone, int d, int mover, int c,
                               LinePlace pending, int pendingColour) {
        if (pending.line != d) return lineShift(pos, stone, d, mover, c);
        const int t = pending.distance, step = Position::codeStep(pendingColour);
        return lineShift(pos, stone, d, mover, c,
                         [=](int k) { return k >= -t && k <= 4 - t ? step : 0; });
    }
    // The same on the four lines, by line.
    using LineShifts = std::array<LineShift, 4>;
    static LineShifts shiftsAround(const Position& pos, Cell stone, int mover, int c);

    // The place of a cell's entries, growing in scan order; the margin's cells have one too.
    static constexpr int index(Cell cell) {
        return (cell.x + margin - 1) * side + cell.y + margin - 1;
    }

private:
    // codeAdded(k) is what a pending stone adds to the code of the window of place k.
    template <typename CodeAdded>
    static LineShift lineShift(const Position& pos, Cell stone, int d, int mover, int c,
                               CodeAdded&& codeAdded) {
        const auto& windows = windowsAlong(stone, d);
        const auto part = [&](int k) {
            if (windows[k] == 0) return PatternSummary{};
            return windowShift(c, mover, pos.windowCode(windows[k]) + codeAdded(k));
        };
        const PatternSummary p1 = part(0), p2 = p1 + part(1), p3 = p2 + part(2), p4 = p3 + part(3),
                             p5 = p4 + part(4);
        return {{PatternSummary{}, p1, p2, p3, p4, p5}};
    }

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
