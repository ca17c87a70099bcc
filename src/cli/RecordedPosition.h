#pragma once

#include <string>

#include "board/Position.h"
#include "records/GameRecord.h"

namespace tarnwick::cli {

// Reads a game record for analysis; a record that cannot be read is a UsageError.
GameRecord loadRecord(const std::string& path);
// Places every recorded stone on an empty board, in order. Refuses colours other than 1 and -1.
void placeRecord(const GameRecord& record, Position& pos, const std::string& path);
// The same for a position that a game can go on from: no five on it, and room for a stone.
void placePlayable(const GameRecord& record, Position& pos, const std::string& path);

}  // namespace tarnwick::cli
