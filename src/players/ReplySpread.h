#pragma once

#include "board/Position.h"
#include "players/ReplyTable.h"

namespace tarnwick {

// How far apart a knower's two evaluations can weigh a reply of the opponent's, two plies
// below the knower's node in pos: the most by which the opponent's stone on a cell within two
// steps of a stone lowers the knower's own base sum less than the model's, from the knower's
// side, once a stone of the knower's that makes no four stands on another cell. replies holds
// the entries of pos for those cells; pos holds a stone.
Score replySpread(const Position& pos, const ReplyTable& replies, int knower, bool ownIsA);

}  // namespace tarnwick
