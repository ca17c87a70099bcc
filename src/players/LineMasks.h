#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/NearStones.h"
#include "board/Position.h"

namespace tarnwick {

// The empty cells and the candidates (empty cells next to a stone) of a position as bits along
// the board's lines, kept up to date stone by stone: the search finds the cells on a stone's
// lines, within four steps, with a shift and a mask instead of asking every cell.
class LineMasks {
public:
    void reset(const Position& pos);
    // After pos.addStone on cell, and after pos.removeStone from it.
    void placed(const Position& pos, Cell cell);
    void lifted(const Position& pos, Cell cell);

    // Bit t + 4 is set for the cell t steps (-4..4) along line d (an index of lineDirections)
    // from cell when it is a candidate, or empty.
    std::uint32_t candidatesAround(Cell cell, int d) const { return around(candidates_, cell, d); }
    std::uint32_t emptyAround(Cell cell, int d) const { return around(empty_, cell, d); }

    // The bit of the cell itself, and those of its two neighbours on the line.
    static constexpr std::uint32_t centreBit = 1u << 4;
    static constexpr std::uint32_t besideBits = (1u << 3) | (1u << 5);

    // Of the bits `cells` along line d of `cell`, those of the cells at most two steps away, and
    // of the farther ones those that `near` holds.
    static std::uint32_t keepNear(std::uint32_t cells, Cell cell, int d, const CellRows& near) {
        constexpr std::uint32_t twoSteps = 0x7Cu;  // t = -2..2
        for (std::uint32_t far = cells & ~twoSteps; far != 0; far &= far - 1) {
            const int t = std::countr_zero(far) - 4;
            if (!holds(near, alongLine(cell, d, t))) cells &= ~(1u << (t + 4));
        }
        return cells;
    }

    // The same bits for the cells on line d of the empty cell `moved` that are candidates once a
    // stone stands there: the candidates of now and the empty cells beside it.
    std::uint32_t candidatesAfter(Cell moved, int d) const {
        const std::uint32_t beside = emptyAround(moved, d) & besideBits;
        return (candidatesAround(moved, d) | beside) & ~centreBit;
    }

private:
    // By line d and the line's number, a bit per cell, at the cell's place along the line + 4:
    // four clear bits below the first cell, so that a cell's nine bits start at its place.
    using Masks = std::array<std::array<std::uint32_t, 2 * boardSize + 2>, 4>;

    static constexpr int lineOf(Cell cell, int d) {
        switch (d) {
            case 0:
                return cell.y;
            case 1:
                return cell.x;
            case 2:
                return cell.y - cell.x + boardSize;
            default:
                return cell.x + cell.y;
        }
    }
    static constexpr int placeOf(Cell cell, int d) { return d == 0 || d == 2 ? cell.x : cell.y; }
    static std::uint32_t around(const Masks& masks, Cell cell, int d) {
        return (masks[d][lineOf(cell, d)] >> placeOf(cell, d)) & 0x1FFu;
    }
    static constexpr void set(Masks& masks, Cell cell, bool on) {
        for (int d = 0; d < 4; ++d) {
            const std::uint32_t bit = 1u << (placeOf(cell, d) + 4);
            std::uint32_t& line = masks[d][lineOf(cell, d)];
            line = on ? line | bit : line & ~bit;
        }
    }
    bool matches(const Position& pos, Cell cell) const;

    Masks candidates_{};
    Masks empty_{};
};

}  // namespace tarnwick
