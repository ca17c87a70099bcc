#pragma once

#include <cstdint>

namespace tarnwick {

// A 32-bit signed score, from black's point of view.
using Score = std::int32_t;

constexpr int boardSize = 15;
constexpr int windowTotal = 572;
constexpr int maxStones = boardSize * boardSize;

constexpr int black = 1;
constexpr int white = -1;

// A won position, and a position that will be won with the next stone.
constexpr Score infScore = 10737418;  // 2147483647 / 20 / 10, rounded
constexpr Score winScore = 1073742;   // infScore / 10, rounded

// The widest score; searches start from it and it stays safe to negate.
constexpr Score scoreLimit = 2147483647;

// Colour of the n-th stone of a game: black places the odd-numbered stones.
constexpr int sideToMove(int n) {
    return n % 2 == 0 ? white : black;
}

// A cell of the board: column x from the left and row y from the top, both 1..15.
struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

// Where black's first stone goes when nobody chooses it.
constexpr Cell centreCell{8, 8};

constexpr bool isColour(int c) {
    return c == black || c == white;
}
constexpr bool onBoard(int x, int y) {
    return x >= 1 && x <= boardSize && y >= 1 && y <= boardSize;
}

}  // namespace tarnwick
