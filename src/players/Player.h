#pragma once

#include <cstdint>

#include "board/Position.h"
#include "players/MoveChoice.h"
#include "players/PlayerKind.h"
#include "players/Search.h"

namespace tarnwick {

// The evaluation of a stone that completes five, at its largest: one stone lies in at most 20
// windows, and the base sum and the four bonus are bounded by the window count.
constexpr Score largestFiveScore = 20 * infScore + 5000 + 3125 * windowTotal + 625 * windowTotal;
// The deepest search whose scores cannot leave 32 bits from a position without a five: a
// five found at remaining depth d is scaled by d + 1, which is at most the root depth.
constexpr int maxSearchDepth = scoreLimit / largestFiveScore;

// Runs the search of a computer kind for the side to move in the position (pos.stepNum
// stones) and returns its answer; the position and stepNum are as before. opponent is the kind
// of the other colour; it matters only to a knowing kind, whose opponent is normally the other
// computer. depth is 0 or more.
MoveChoice chooseMove(Search& search, Position& pos, PlayerKind kind, int depth,
                      PlayerKind opponent);
MoveChoice chooseMove(Search& search, Position& pos, PlayerKind kind, int depth);

// The same answer from the straightforward full-width search, which the tests and the
// benchmark compare the fast one with; nodes, when given, counts the nodes it searched.
MoveChoice chooseMoveByReference(Position& pos, PlayerKind kind, int depth, PlayerKind opponent,
                                 std::uint64_t* nodes = nullptr);

// The computer that a knowing kind models: Computer B for A-knows-B, Computer A for B-knows-A.
PlayerKind modelledOpponent(PlayerKind kind);

}  // namespace tarnwick
