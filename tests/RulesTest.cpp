/*
 * Checks how checkWin judges a position after its last stone, and which colour sideToMove gives to
 * a stone's number. The parameterised cases build short games as stone lists, place them and ask
 * about the last stone alone. The draw tests start instead from a dense two-colour pattern that
 * leaves neither side a five, then empty a few cells or lift stones to move the verdict between
 * drawn and running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Rules.h"
#include "support/Stones.h"

namespace tarnwick {
namespace {

using testing::place;
using testing::Stone;

// A pattern of both colours in which every window of five holds black and white stones, with
// the first emptyCells cells (column by column) left empty.
Position checkerboardBut(int emptyCells) {
    std::vector<Stone> stones;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y) {
            // Cells count up a column first, from 0 at (1, 1) to 224 at (15, 15). With emptyCells
            // 3 the cells (1, 1) to (1, 3) stay empty and (1, 4) gets the first stone. Row 1 of
            // the full pattern runs black, black, white, white, black, while a column alternates
            // cell by cell.
            const int index = (x - 1) * 15 + (y - 1);
            if (index < emptyCells) continue;
            // Flipping the checkerboard every two columns keeps the diagonals mixed too.
            const int c = ((x + y) % 2 == 0) == ((x / 2) % 2 == 0) ? black : white;
            stones.push_back({x, y, c});
        }
    }
    return place(stones);
}

struct WinCase {
    const char* name;
    std::vector<Stone> stones;  // the last one is the stone just played
    GameResult expected;
};

class CheckWinTest : public ::testing::TestWithParam<WinCase> {};

// The list must not be empty, since back() on an empty vector is undefined. The whole list is
// placed first, so checkWin sees a board that already holds the stone it judges.
TEST_P(CheckWinTest, JudgesTheLastStone) {
    const auto& c = GetParam();
    const Position pos = place(c.stones);
    const auto& last = c.stones.back();
    EXPECT_EQ(checkWin(pos, last.x, last.y, last.c), c.expected);
}

// Gives the first cell to black and flips the sign for each next one, which relies on white being
// the negative of black.
std::vector<Stone> alternate(std::vector<std::pair<int, int>> cells) {
    std::vector<Stone> stones;
    int c = black;
    for (auto [x, y] : cells) {
        stones.push_back({x, y, c});
        c = -c;
    }
    return stones;
}

// Black's fifth stone is the ninth of a game, so the first case wins at (5, 1), while five black
// stones with no white between them make only five stones and must still be running.
// LineOfSixCounts holds x = 3, 4, 6, 7, 8 in row 8 before (5, 8) joins them into six.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckWinTest,
    ::testing::Values(
        WinCase{
            "NinthStoneMakesFive",
            alternate({{1, 1}, {1, 15}, {2, 1}, {2, 15}, {3, 1}, {3, 15}, {4, 1}, {4, 15}, {5, 1}}),
            GameResult::blackWon},
        WinCase{"FiveBeforeTheNinthStoneIsNotSeen",
                {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}},
                GameResult::running},
        WinCase{"WhiteFiveOnADiagonal",
                alternate({{1, 15},
                           {5, 5},
                           {2, 15},
                           {6, 6},
                           {3, 14},
                           {7, 7},
                           {1, 10},
                           {8, 8},
                           {2, 10},
                           {9, 9}}),
                GameResult::whiteWon},
        WinCase{"StoneInTheMiddleCompletesFive",
                alternate({{3, 8}, {1, 1}, {4, 8}, {1, 3}, {6, 8}, {1, 5}, {7, 8}, {1, 7}, {5, 8}}),
                GameResult::blackWon},
        WinCase{"LineOfSixCounts",
                alternate({{3, 8},
                           {1, 1},
                           {4, 8},
                           {1, 3},
                           {6, 8},
                           {1, 5},
                           {7, 8},
                           {1, 7},
                           {8, 8},
                           {1, 9},
                           {5, 8}}),
                GameResult::blackWon},
        WinCase{"FourIsNoWin",
                alternate({{3, 8}, {1, 1}, {4, 8}, {1, 3}, {6, 8}, {1, 5}, {7, 8}, {1, 7}, {9, 9}}),
                GameResult::running}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckWin, NoOpenWindowIsADrawWithEmptyCells) {
    const Position pos = checkerboardBut(3);
    // The draw rests on neither colour having a window to itself, so this is asserted before the
    // verdict is asked for.
    for (int w = 1; w <= windowTotal; ++w) {
        ASSERT_TRUE(pos.windowStones(w, white) > 0 && pos.windowStones(w, black) > 0)
            << "window " << w;
    }
    const int x = 1, y = 4;  // the last placed stone of the pattern
    EXPECT_EQ(checkWin(pos, x, y, pos.stone(x, y)), GameResult::drawn);
}

TEST(CheckWin, FullBoardIsADraw) {
    const Position pos = checkerboardBut(0);
    EXPECT_EQ(pos.stepNum, 225);
    EXPECT_EQ(checkWin(pos, 15, 15, pos.stone(15, 15)), GameResult::drawn);
}

TEST(CheckWin, AnOpenWindowKeepsTheGameGoing) {
    Position pos = checkerboardBut(3);
    // Lift enough stones of one colour from one row to reopen a window for the other colour.
    for (int x = 5; x <= 9; ++x) {
        if (pos.stone(x, 8) == white) pos.removeStone(x, 8, white);
    }
    // The stone count is taken afresh from the board after the lifting: 225 less 3 empty and 3
    // lifted cells is 219.
    pos.stepNum = 0;
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y) pos.stepNum += pos.stone(x, y) != 0;
    EXPECT_EQ(checkWin(pos, 15, 15, pos.stone(15, 15)), GameResult::running);
}

// The argument is the number of the stone, not the count already on the board; 0 is even and so
// gives white.
TEST(SideToMove, BlackPlacesTheOddStones) {
    EXPECT_EQ(sideToMove(1), black);
    EXPECT_EQ(sideToMove(2), white);
    EXPECT_EQ(sideToMove(0), white);
    EXPECT_EQ(sideToMove(225), black);
}

}  // namespace
}  // namespace tarnwick
