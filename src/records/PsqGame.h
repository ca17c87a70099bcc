#pragma once

#include <string_view>

#include "records/SgfGame.h"

namespace tarnwick {

// The move list that gomoku managers save: a first line that names the board,
// "Piskvorky 15x15, 11:11, 0", then one line "x,y,time" per move (column and row from 1,
// black first, the time in milliseconds), then optional lines that are not moves.

// The moves of a 15 x 15 game; any other board size or a broken move line is refused with the
// reason. Reading ends at the first line that is not a move. The user plays black.
RecordReadResult parsePsq(std::string_view text);

// The file text, with CR LF line ends and times of 0. The moves must alternate, black first:
// the file has no place for colours.
GameText formatPsq(const GameRecord& record);

// Whether text begins with the first line of such a file.
bool looksLikePsq(std::string_view text);

}  // namespace tarnwick
