/*
 * Keeps, for each cell, what a white and a black stone there would change in the pattern summary.
 * A full recount through the cell's windows fills the entries once; after that each stone placed
 * or lifted only adds or subtracts its shift along its four lines. Both directions run through one
 * template and read the same window codes, those without the stone, so lifting cancels placing
 * exactly.
 */
#include "players/ReplyTable.h"

#include <cassert>

#include "board/NearStones.h"

namespace tarnwick {

// Entries of occupied cells and of cells beyond reach are not cleared: they keep their former
// values and must not be read.
void ReplyTable::reset(const Position& pos, int reach) {
    const CellRows near = nearStones(pos, reach);
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y)
            if (holds(near, {x, y}) && pos.stone(x, y) == 0) recount(pos, {x, y});
}

void ReplyTable::placing(const Position& pos, Cell cell, int c) {
    shiftAround<1>(pos, cell, c);
}

void ReplyTable::lifted(const Position& pos, Cell cell, int c) {
    shiftAround<-1>(pos, cell, c);
    // The cell's own entries were left as they were while it held the stone.
    assert(change(white, cell) == counted(pos, white, cell));
    assert(change(black, cell) == counted(pos, black, cell));
}

void ReplyTable::recount(const Position& pos, Cell cell) {
    PatternSummary toWhite, toBlack;
    const auto& through = pos.windows()[cell.x][cell.y];
    // Element 0 holds the number of windows through the cell; their ids follow from 1.
    for (int k = 1; k <= through[0]; ++k) {
        const ReplyEntry& share = detail::entryShares[pos.windowCode(through[k])];
        toWhite += share[0];
        toBlack += share[1];
    }
    table_[index(cell)] = {toWhite, toBlack};
}

PatternSummary ReplyTable::counted(const Position& pos, int c, Cell cell) {
    PatternSummary change;
    const auto& through = pos.windows()[cell.x][cell.y];
    for (int k = 1; k <= through[0]; ++k) change += shareChange(c, pos.windowCode(through[k]));
    return change;
}

// Only computes the shifts and leaves the table as it is; pos must not hold the stone yet.
ReplyTable::LineShifts ReplyTable::shiftsAround(const Position& pos, Cell stone, int mover, int c) {
    LineShifts shifts;
    for (int d = 0; d < 4; ++d) shifts[d] = lineShift(pos, stone, d, mover, c);
    return shifts;
}

template <int Sign>
void ReplyTable::shiftAround(const Position& pos, Cell stone, int mover) {
    const auto shiftEntry = [&](int at, const PatternSummary& toWhite,
                                const PatternSummary& toBlack) {
        ReplyEntry& entry = table_[at];
        if constexpr (Sign > 0) {
            entry[0] += toWhite;
            entry[1] += toBlack;
        } else {
            entry[0] -= toWhite;
            entry[1] -= toBlack;
        }
    };
    const auto& shifts = detail::replyShifts[mover == black];
    const int at = index(stone);
    for (int d = 0; d < 4; ++d) {
        const auto& windows = windowsAlong(stone, d);
        std::array<ReplyEntry, 6> prefix;
        for (int k = 0; k < 5; ++k) {
            // A place without a window repeats the sum before it, so the differences taken below
            // still hold.
            prefix[k + 1] = prefix[k];
            if (windows[k] == 0) continue;
            const ReplyEntry& shift = shifts[pos.windowCode(windows[k])];
            prefix[k + 1][0] += shift[0];
            prefix[k + 1][1] += shift[1];
        }
        // One step along the line as a distance in the flat table, matching index(): direction (1,
        // 1) gives side + 1.
        const int step = lineDirections[d].x * side + lineDirections[d].y;
        // For t = 3, the cell ahead shares the windows of places 0 and 1, prefix[2]; the cell
        // behind those of places 3 and 4, prefix[5] - prefix[3].
        for (int t = 1; t <= 4; ++t) {
            shiftEntry(at + t * step, prefix[5 - t][0], prefix[5 - t][1]);
            shiftEntry(at - t * step, prefix[5][0] - prefix[t][0], prefix[5][1] - prefix[t][1]);
        }
    }
}

}  // namespace tarnwick
