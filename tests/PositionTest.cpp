/*
 * Checks the tables that a Position updates stone by stone against counts made afresh from its
 * stones. Random games add stones and lift them again in reverse order, with a full comparison
 * after each step. Smaller tests pin counts worked out by hand and require a removal to leave the
 * position equal to what it was before the stone. The recount uses only the stones and the list of
 * windows through each cell, so it does not depend on the running counts.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/Position.h"

namespace tarnwick {
namespace {

// Every table recounted from the stones alone, as a check of the incremental bookkeeping.
struct Recount {
    // The last index is colour + 1: 0 for white, 2 for black, while 1 stays unused.
    std::array<std::array<int, 3>, windowTotal + 1> windowCount{};
    std::array<std::array<int, 3>, 6> patternCount{};
    // Indices 0 and 16 form a margin, so a stone on the edge can raise all eight cells around it
    // without a bounds check.
    std::array<std::array<int, 17>, 17> nearCount{};
};

Recount recount(const Position& pos) {
    Recount fresh;
    for (int x = 1; x <= boardSize; ++x) {
        for (int y = 1; y <= boardSize; ++y) {
            const int c = pos.stone(x, y);
            if (c == 0) continue;
            // Entry 0 holds how many windows run through the cell; their numbers follow from entry
            // 1.
            for (int k = 1; k <= pos.windows()[x][y][0]; ++k) {
                ++fresh.windowCount[pos.windows()[x][y][k]][c + 1];
            }
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx != 0 || dy != 0) ++fresh.nearCount[x + dx][y + dy];
                }
            }
        }
    }
    for (int w = 1; w <= windowTotal; ++w) {
        for (int c : {black, white}) {
            const int own = fresh.windowCount[w][c + 1];
            // 1 - c is the other colour's column: 0 for black, 2 for white. A window with stones
            // of both colours counts for neither.
            if (own > 0 && fresh.windowCount[w][1 - c] == 0) ++fresh.patternCount[own][c + 1];
        }
    }
    return fresh;
}

// The first table entry of pos that differs from a recount, empty when every one agrees.
std::string differenceFromRecount(const Position& pos) {
    const Recount fresh = recount(pos);
    for (int w = 1; w <= windowTotal; ++w) {
        // Black's count times six plus white's. Neither exceeds 5, so every pair has its own code:
        // 2 black and 3 white give 15.
        const int code = fresh.windowCount[w][2] * 6 + fresh.windowCount[w][0];
        for (int c : {black, white})
            if (pos.windowStones(w, c) != fresh.windowCount[w][c + 1])
                return "window " + std::to_string(w) + " colour " + std::to_string(c);
        if (pos.windowCode(w) != code) return "code of window " + std::to_string(w);
    }
    for (int n = 1; n <= 5; ++n)
        for (int c : {black, white})
            if (pos.patterns(n, c) != fresh.patternCount[n][c + 1])
                return "patterns of " + std::to_string(n) + " colour " + std::to_string(c);
    for (int x = 0; x <= boardSize + 1; ++x)
        for (int y = 0; y <= boardSize + 1; ++y)
            if (pos.neighbours(x, y) != fresh.nearCount[x][y])
                return "neighbours of " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

TEST(Position, TablesStayExactOverRandomAddsAndRemovals) {
    std::mt19937 random(20261218);
    for (int game = 0; game < 40; ++game) {
        Position pos;
        std::vector<std::array<int, 3>> placed;
        const int length = 1 + static_cast<int>(random() % 225);
        std::vector<int> cells(225);
        for (int i = 0; i < 225; ++i) cells[i] = i;
        std::shuffle(cells.begin(), cells.end(), random);
        for (int i = 0; i < length; ++i) {
            // The numbers 0 to 224 map to distinct cells, 16 to (2, 2) for instance, so no stone
            // lands on an occupied cell.
            const int x = cells[i] % 15 + 1, y = cells[i] / 15 + 1;
            const int c = random() % 2 ? black : white;  // colours need not alternate
            pos.addStone(x, y, c);
            placed.push_back({x, y, c});
            ASSERT_EQ(differenceFromRecount(pos), "")
                << "after stone " << i + 1 << " of game " << game;
        }
        while (!placed.empty()) {
            const auto [x, y, c] = placed.back();
            placed.pop_back();
            pos.removeStone(x, y, c);
            ASSERT_EQ(differenceFromRecount(pos), "") << "after lifting back to " << placed.size();
        }
        EXPECT_EQ(pos, Position{});
    }
}

TEST(Position, RemovalUndoesAStoneWhateverTheRestOfTheBoard) {
    Position pos;
    for (auto [x, y, c] : {std::array{8, 8, 1}, {9, 8, -1}, {10, 8, 1}, {8, 9, -1}}) {
        pos.addStone(x, y, c);
    }
    const Position before = pos;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y) {
            if (pos.stone(x, y) != 0) continue;
            for (int c : {black, white}) {
                pos.addStone(x, y, c);
                pos.removeStone(x, y, c);
                ASSERT_EQ(pos, before) << x << "," << y;
            }
        }
    }
}

TEST(Position, BlockedWindowsLeaveThePatternCounts) {
    Position pos;
    pos.addStone(8, 8, black);
    EXPECT_EQ(pos.patterns(1, black), 20);
    pos.addStone(9, 8, white);
    // The row windows starting at x = 5 to 8 hold both stones, so four of each colour's 20 drop
    // out.
    EXPECT_EQ(pos.patterns(1, black), 16);
    EXPECT_EQ(pos.patterns(1, white), 16);
    EXPECT_EQ(pos.windowStones(81, black), 1);  // (4..8, 8) holds only black
    EXPECT_EQ(pos.windowStones(82, black), 1);  // (5..9, 8) holds both colours
    EXPECT_EQ(pos.windowStones(82, white), 1);
}

TEST(Position, FiveInARowFillsOnePatternOfFive) {
    Position pos;
    // Row windows starting at x = 1 to 7 hold 3, 4, 5, 4, 3, 2 and 1 of these stones. The board's
    // edge leaves no room for a second window of two on the left.
    for (int x = 3; x <= 7; ++x) pos.addStone(x, 5, black);
    EXPECT_EQ(pos.windowStones(47, black), 5);
    EXPECT_EQ(pos.patterns(5, black), 1);
    EXPECT_EQ(pos.patterns(4, black), 2);
    EXPECT_EQ(pos.patterns(3, black), 2);
    EXPECT_EQ(pos.patterns(2, black), 1);
}

TEST(Position, EdgeStonesRaiseTheMargin) {
    Position pos;
    pos.addStone(1, 1, white);
    for (auto [x, y] : {std::pair{2, 1}, {1, 2}, {2, 2}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}) {
        EXPECT_EQ(pos.neighbours(x, y), 1) << x << "," << y;
    }
    // A stone does not count as its own neighbour.
    EXPECT_EQ(pos.neighbours(1, 1), 0);
    EXPECT_TRUE(pos.isCandidate(2, 2));
    EXPECT_FALSE(pos.isCandidate(1, 1));
}

}  // namespace
}  // namespace tarnwick
