#pragma once

#include <array>
#include <optional>

#include "board/Position.h"
#include "players/PatternSummary.h"
#include "players/ReplyTable.h"

namespace tarnwick {

// How far a knower's own value can lie above the model value below each reply of the
// opponent, three plies above the leaves, from the knower's side: the knower's stone and the
// opponent's second follow the reply.
//
// As for KnowerGap, own minus model at a leaf is the difference of the base sums, a sum over
// the windows by their content. Below one reply it is the difference once the reply stands,
// plus what the two stones after it add: each at most the best it adds on any cell it can
// reach, counted window by window as the position stands before the reply, plus what the
// windows that two of the three stones share add beyond that. Those lie on one line, at most
// four of them for two stones, so the reply's own lines bound what it shares.
//
// Where a stone that follows makes a four or a five, the other one may block it: there the
// stone's share is never below nothing, so that no window that both stones take adds more than
// the two shares say.
class ReplyGap {
public:
    // pos has the opponent to move; replies holds what a stone changes on every empty cell
    // within three steps of its stones.
    ReplyGap(const Position& pos, const ReplyTable& replies, int knower, bool ownIsA);

    // An upper bound of (own - model) from the knower's side over every leaf two plies below the
    // opponent's reply: the knower's stone on an empty cell within two steps of a stone of pos,
    // then the opponent's within three. after is the summary of pos with the reply. Empty where
    // a four or a five stands after the reply: the knower's node below may then stop at a five
    // or at a four's threshold.
    std::optional<Score> below(const PatternSummary& after, Cell reply) const;

    // The tables by window code (black count x 6 + white count), from the knower's side.
    struct Shares {
        // What the share of a stone that makes four, or five, exceeds what the window adds then,
        // by the stone's side: [0] the knower's, [1] the opponent's.
        std::array<Score, 2> fourLift;
        std::array<Score, 2> fiveLift;
        // Beyond those shares, what the window adds where the reply and the knower's stone (and
        // perhaps the opponent's) both lie in it; where the reply and the opponent's stone do;
        // where the two stones after the reply do, without it. Never below zero.
        std::array<Score, 36> withReplyAndKnower;
        std::array<Score, 36> withReplyAndOpponent;
        Score withBothStones;  // the most of any window
    };

private:
    // What a stone of colour c adds through the windows of its cell, by its shares.
    Score share(const ReplyTable& replies, int c, Cell cell) const;
    Score lineMost(Cell reply) const;

    const Position& pos_;
    int knower_;
    bool ownIsA_;
    const Shares& shares_;
    Score knowersBest_ = 0;    // the most the knower's stone adds, on any cell it can reach
    Score opponentsBest_ = 0;  // the same for the opponent's second stone
};

}  // namespace tarnwick
