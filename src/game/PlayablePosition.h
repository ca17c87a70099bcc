#pragma once

#include <optional>
#include <string>

#include "board/Position.h"
#include "records/GameRecord.h"

namespace tarnwick {

// Places a record's stones on an empty position, in order, and says why no game can go on from
// it, if none can: a stone whose colour is neither 1 nor -1, a five already on the board, or a
// full board.
std::optional<std::string> placeForPlay(const GameRecord& record, Position& pos);

}  // namespace tarnwick
