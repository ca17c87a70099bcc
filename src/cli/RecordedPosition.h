#pragma once

#include <string>

#include "board/Position.h"
#include "records/GameRecord.h"

namespace tarnwick::cli {

// Reads a game record for analysis; a record that cannot be read is a UsageError.
GameRecord loadRecord(const std::string& path);
// Places every recorded stone on an empty board, in order; a position that no game can go on
// from (a stone without a colour, a five, a full board) is a UsageError.
void placePlayable(const GameRecord& record, Position& pos, const std::string& path);

}  // namespace tarnwick::cli
