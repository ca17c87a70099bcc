#pragma once

#include "board/GameResult.h"
#include "board/Position.h"

namespace tarnwick {

// The game result after the stone of colour c just played on (x, y), with pos.stepNum already
// counting it: c when the stone completed five or more in a row, 0 when no window can be
// completed any more or the board is full, 2 while the game goes on.
GameResult checkWin(const Position& pos, int x, int y, int c);

// True when some window already holds five stones of one colour.
bool holdsFive(const Position& pos);

}  // namespace tarnwick
