#pragma once

#include "board/Types.h"

namespace tarnwick {

// How a game stands after a stone: going on, won by the colour that made five, or drawn. The
// numbers are the ones the command-line tools print: 2, 1 for black, -1 for white, 0.
enum class GameResult : int { whiteWon = white, drawn = 0, blackWon = black, running = 2 };

// The result of a five of colour c (1 or -1).
constexpr GameResult fiveOf(int c) {
    return c == black ? GameResult::blackWon : GameResult::whiteWon;
}
// Whether colour c won; false for any c that is no colour.
constexpr bool wonBy(GameResult result, int c) {
    return isColour(c) && static_cast<int>(result) == c;
}
constexpr int resultCode(GameResult result) {
    return static_cast<int>(result);
}

}  // namespace tarnwick
