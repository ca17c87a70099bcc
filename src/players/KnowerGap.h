#pragma once

#include <array>
#include <optional>

#include "board/Position.h"
#include "players/PatternSummary.h"

namespace tarnwick {

// How far a knower's own value can lie above the model value below one of its moves at a root
// four or five plies above the leaves, from the knower's side.
//
// Both evaluations apply the same rules on top of their base sums, so at every leaf the own
// value minus the model value is the difference of the base sums, times the factor of a
// terminal node. That difference is a sum over the windows, each by its content alone: what
// the stones below the move can add to it is bounded stone by stone, each by the best cell for
// it, knowing how many stones of each colour can stand in a window before it.
//
// The cells are ranked once per root for each stone that follows the move; a move changes
// only the cells on its lines.
class KnowerGap {
public:
    // pos is the root's position, with the knower to move and depth (4 or 5) plies left.
    KnowerGap(const Position& pos, int knower, bool ownIsA, int depth);

    // An upper bound of (own - model) from the knower's side over every leaf below the knower's
    // move to `moved`, after being the root's summary with that stone. Empty where a four or
    // five stands after the move, whose threats could end the game above the leaves.
    std::optional<Score> below(const PatternSummary& after, Cell moved) const;

private:
    static constexpr int maxFollowing = 4;
    static constexpr int topSize = 40;  // more than the cells on a stone's lines

    struct Ranked {
        Cell cell;
        Score gain;
    };
    // One stone that follows the move: the most it adds to the difference through a window, by
    // the window's code before the move, and by cell, through all the windows there.
    struct Following {
        std::array<Score, 36> byCode{};
        std::array<std::array<Score, boardSize + 1>, boardSize + 1> byCell{};
        int count = 0;
        std::array<Ranked, topSize> top;  // the best first
    };

    // The difference that a window with b black and w white stones adds, from the knower's side.
    Score windowGap(int b, int w) const;
    // The most a stone of colour c adds through a window of this code, with up to knowers and
    // opponents stones of the knower's and the opponent's colour placed there before it.
    Score mostAdded(int code, int c, int knowers, int opponents) const;
    void share(int code);
    void rank(Following& stone) const;
    // The most the stone adds on any cell once the knower's stone stands on `moved`.
    Score bestAfter(const Following& stone, Cell moved) const;
    int opponentThreesAfter(Cell moved) const;

    const Position& pos_;
    int knower_;
    bool ownIsA_;
    int following_;
    std::array<Following, maxFollowing> stones_;
};

}  // namespace tarnwick
