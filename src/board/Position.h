#pragma once

#include <array>
#include <cstdint>

#include "board/Types.h"
#include "board/WindowTable.h"

namespace tarnwick {

// patternCount(n, c + 1): windows holding exactly n stones of colour c and none of -c.
using PatternTable = std::array<std::array<std::int16_t, 3>, 16>;

// The stones on the board and the window statistics that the rules and the evaluations read.
// Every change goes through addStone and removeStone, which keep the tables exact by touching
// only the windows through one cell and its eight neighbours; debug builds recount those
// windows from the stones after every change. Colour c lives in column c + 1 of the window
// and pattern tables (white 0, black 2).
class Position {
public:
    Position() : windows_(&cellWindows()) {}

    // Puts a stone of colour c (1 or -1) on the empty cell (x, y).
    void addStone(int x, int y, int c);
    // Lifts the stone of colour c from (x, y); the exact inverse of addStone.
    void removeStone(int x, int y, int c);
    // Back to the empty board.
    void clear();

    // The colour on (x, y): 1 black, -1 white, 0 empty.
    int stone(int x, int y) const { return board_[x][y]; }
    // Stones on the eight neighbours of (x, y); the margin rows and columns 0 and 16 count too.
    int neighbours(int x, int y) const { return nearCount_[x][y]; }
    bool isCandidate(int x, int y) const { return board_[x][y] == 0 && nearCount_[x][y] > 0; }
    // Stones of colour c in window w (1..572).
    int windowStones(int w, int c) const { return windowCount_[w][c + 1]; }
    // Window w's black count x 6 + white count, in one byte for the search's leaves.
    std::uint8_t windowCode(int w) const { return windowCode_[w]; }
    // What a stone of colour c adds to the code of each window through it.
    static constexpr int codeStep(int c) { return c == black ? 6 : 1; }
    // Windows of five that hold exactly n stones of colour c and none of the other colour.
    int patterns(int n, int c) const { return patternCount_[n][c + 1]; }
    const PatternTable& patternTable() const { return patternCount_; }
    const CellWindowTable& windows() const { return *windows_; }

    bool operator==(const Position&) const = default;

    // Stones on the board; a search sets it to the step of the node it is at.
    int stepNum = 0;

private:
    void addNeighbours(int x, int y, int delta);
    void verifyWindowsThrough(int x, int y) const;

    std::array<std::array<std::int16_t, 16>, 16> board_{};
    std::array<std::array<std::int16_t, 3>, windowTotal + 1> windowCount_{};
    PatternTable patternCount_{};
    std::array<std::uint8_t, windowTotal + 1> windowCode_{};
    std::array<std::array<std::int16_t, 17>, 17> nearCount_{};
    const CellWindowTable* windows_;
};

}  // namespace tarnwick
