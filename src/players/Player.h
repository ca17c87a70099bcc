#pragma once

#include "board/Position.h"
#include "players/PlayerKind.h"
#include "players/Search.h"

namespace tarnwick {

// The evaluation of a stone that completes five, at its largest: one stone lies in at most 20
// windows, and the base sum and the four bonus are bounded by the window count.
constexpr Score largestFiveScore = 20 * infScore + 5000 + 3125 * windowTotal + 625 * windowTotal;
// The deepest search whose scores cannot leave 32 bits from a position without a five: a
// five found at remaining depth d is scaled by d + 1, which is at most the root depth.
constexpr int maxSearchDepth = scoreLimit / largestFiveScore;

// A computer player's answer: the cell it chose (x == 0 when the search chose none: the
// position already holds a five, or no cell is next to a stone) and the score, from black's
// point of view, that the move driver reports (a knowing player's own value).
struct MoveChoice {
    int x = 0;
    int y = 0;
    Score score = 0;
    bool found() const { return x != 0; }
};

// Runs the search of a computer kind for the side to move in the position (pos.stepNum
// stones), restores stepNum and returns the root's choice. opponent is the kind of the other
// colour; it matters only to a knowing kind, whose opponent is normally the other computer.
MoveChoice chooseMove(Search& search, Position& pos, PlayerKind kind, int depth,
                      PlayerKind opponent);
MoveChoice chooseMove(Search& search, Position& pos, PlayerKind kind, int depth);

// The computer that a knowing kind models: Computer B for A-knows-B, Computer A for B-knows-A.
PlayerKind modelledOpponent(PlayerKind kind);

}  // namespace tarnwick
