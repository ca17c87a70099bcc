#pragma once

#include <optional>
#include <span>
#include <string>

#include "board/Position.h"
#include "records/GameRecord.h"

namespace tarnwick {

// The position that the moves make when placed in order on an empty board, stepNum counting
// them. Every move's colour must be 1 or -1.
Position positionOf(std::span<const RecordedMove> moves);

// Places a record's stones on an empty position, in order, and says why no game can go on from
// it, if none can: a stone whose colour is neither 1 nor -1 (nothing is placed then), a five
// already on the board, or a full board.
std::optional<std::string> placeForPlay(const GameRecord& record, Position& pos);

}  // namespace tarnwick
