// The cells near the stones, as rows of bits, against the king's distance worked out cell by
// cell: at the edges and corners too, where a shifted row must not spill over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "board/NearStones.h"
#include "support/SearchPositions.h"

namespace tarnwick {
namespace {

using namespace testing;

bool withinReach(const Stones& stones, Cell cell, int reach) {
    return std::any_of(stones.begin(), stones.end(), [&](const Stone& s) {
        return std::max(std::abs(s.x - cell.x), std::abs(s.y - cell.y)) <= reach;
    });
}

TEST(NearStones, AreTheCellsWithinReachOfAStone) {
    const std::vector<Stones> cases = {
        {{1, 1, black}},
        {{15, 15, white}},
        {{1, 15, black}, {15, 1, white}},
        {{8, 1, black}, {1, 8, white}, {15, 8, black}, {8, 15, white}},
        fromDiagram(6, 6, {"XO.X", "", "..O"}),
    };
    for (const Stones& stones : cases) {
        const Position pos = positionOf(stones);
        for (int reach = 0; reach <= 4; ++reach) {
            const CellRows near = nearStones(pos, reach);
            for (int x = 1; x <= boardSize; ++x)
                for (int y = 1; y <= boardSize; ++y)
                    EXPECT_EQ(holds(near, {x, y}), withinReach(stones, {x, y}, reach))
                        << describe(stones) << ", reach " << reach << ", cell (" << x << "," << y
                        << ")";
            // Nothing beyond the board's rows and columns.
            constexpr std::uint32_t boardBits = ((1u << boardSize) - 1) << 1;
            for (const std::uint32_t row : near) EXPECT_EQ(row & ~boardBits, 0u);
            EXPECT_EQ(near.front(), 0u);
            EXPECT_EQ(near.back(), 0u);
        }
    }
}

}  // namespace
}  // namespace tarnwick
