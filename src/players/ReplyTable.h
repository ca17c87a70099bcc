#pragma once

#include <array>

#include "board/Position.h"
#include "players/PatternSummary.h"

namespace tarnwick {

// What a stone of either colour would change in a position's pattern summary, on every empty
// cell, kept up to date stone by stone: a search scores a leaf, or orders its moves, with four
// additions instead of a walk over the windows through the cell. A stone changes the entries
// of the empty cells that share a window with it; a cell's own entries are recounted when it
// is emptied again.
class ReplyTable {
public:
    // Recounts every cell of pos.
    void reset(const Position& pos);
    // After pos.addStone(cell, c) and after pos.removeStone(cell, c).
    void placed(const Position& pos, Cell cell, int c);
    void lifted(const Position& pos, Cell cell, int c);

    // What a stone of colour c on the empty cell changes in the summary.
    const PatternSummary& change(int c, Cell cell) const { return table_[c == black][index(cell)]; }
    // The same once the empty cell `moved` holds a stone of colour mover too.
    PatternSummary changeAfter(const Position& pos, Cell moved, int mover, int c, Cell cell) const;

    // What a stone of colour mover changes in the entry of colour c of each other cell of a
    // window whose code is `code` before the stone.
    static const PatternSummary& windowShift(int c, int mover, int code);

    static int index(Cell cell) { return cell.x * 16 + cell.y; }

private:
    void recount(const Position& pos, Cell cell);

    std::array<std::array<PatternSummary, 256>, 2> table_{};
};

}  // namespace tarnwick
