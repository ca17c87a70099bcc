#pragma once

#include <array>
#include <cstdint>

#include "board/Types.h"
#include "board/WindowTable.h"

namespace tarnwick {

// patternCount(n, c + 1): windows holding exactly n stones of colour c and none of -c.
using PatternTable = std::array<std::array<Integer, 3>, 16>;

// The stones on the board and the window statistics that the rules and the evaluations read.
// Every change goes through addStone and removeStone, which keep the tables exact by touching
// only the windows through one cell and its eight neighbours. Colour c lives in column c + 1 of
// windowCount and patternCount (white 0, black 2).
class Position {
public:
    Position() : windows_(&cellWindows()) {}

    // Puts a stone of colour c (1 or -1) on the empty cell (x, y).
    void addStone(int x, int y, int c);
    // Lifts the stone of colour c from (x, y); the exact inverse of addStone.
    void removeStone(int x, int y, int c);
    // Back to the empty board.
    void clear();

    int stone(int x, int y) const { return board[x][y]; }
    bool isCandidate(int x, int y) const { return board[x][y] == 0 && nearCount[x][y] > 0; }
    // Windows of five that hold exactly n stones of colour c and none of the other colour.
    int patterns(int n, int c) const { return patternCount[n][c + 1]; }
    const CellWindowTable& windows() const { return *windows_; }

    bool operator==(const Position&) const = default;

    std::array<std::array<Integer, 16>, 16> board{};
    std::array<std::array<Integer, 3>, windowTotal + 1> windowCount{};
    PatternTable patternCount{};
    // Each window's black count x 6 + white count, in one byte for the search's leaves.
    std::array<std::uint8_t, windowTotal + 1> windowCode{};
    std::array<std::array<Integer, 17>, 17> nearCount{};
    // Stones on the board; a search sets it to the step of the node it is at.
    int stepNum = 0;

private:
    void addNeighbours(int x, int y, int delta);

    const CellWindowTable* windows_;
};

}  // namespace tarnwick
