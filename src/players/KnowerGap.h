#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/NearStones.h"
#include "board/Position.h"
#include "players/PatternSummary.h"

namespace tarnwick {

// How far a knower's own value can lie above the model value below one of its moves at a root
// three to five plies above the leaves, from the knower's side.
//
// Both evaluations apply the same rules on top of their base sums, so at every leaf the own
// value minus the model value is the difference of the base sums, times the factor of a
// terminal node. That difference is a sum over the windows, each by its content alone: what
// the stones below the move can add to it is bounded stone by stone, each by the best cell it
// can reach, knowing how many stones of each colour can stand in a window before it. Every
// move stands next to a stone, so the n-th stone after the move lies within n + 1 king's
// steps of a stone of the root.
//
// The cells are ranked once per root for each stone that follows the move; a move changes
// only the cells on its lines.
class KnowerGap {
public:
    // pos is the root's position, with the knower to move and depth (3 to 5) plies left.
    KnowerGap(const Position& pos, int knower, bool ownIsA, int depth);

    // An upper bound of (own - model) from the knower's side over the leaves below the knower's
    // move to `moved`, after being the root's summary with that stone: every leaf, but three
    // and four plies above the leaves only those where the knower's stone after the opponent's
    // first has blocked every four that stone made, and four plies above them only those where
    // the knower has no four. Where the knower's own value comes from a leaf left out, it is at
    // most mostBase - winScore: a lost move, which no bound is asked about. Empty where a four
    // or five stands after the move, whose threats could end the game above the leaves.
    std::optional<Score> below(const PatternSummary& after, Cell moved) const;

private:
    static constexpr int maxFollowing = 4;
    static constexpr int opponentsSecond = 2;  // the index of the opponent's second stone
    static constexpr int topSize = 8;

    struct Ranked {
        Cell cell;
        Score gain;
    };
    // One stone that follows the move: the most it adds to the difference through a window, by
    // the window's code before the move, and by cell it may hold, through all the windows there.
    // Filled by share and rank before use: left unset here, as they are large.
    struct Following {
        int reach;  // how many king's steps from a stone of the root it may stand
        const std::array<Score, 36>* byCode;
        // The same where the opponent's stone before stands elsewhere. For the opponent's
        // second stone they differ, as its first helps on one line of its windows only; for
        // the others they are the same, and a cell sums its windows' shares as they come.
        const std::array<Score, 36>* alone;
        bool helpedOnOneLine;
        std::array<std::array<Score, boardSize + 1>, boardSize + 1> byCell;
        int count = 0;
        std::array<Ranked, topSize> top;  // the best cells first
    };
    // Whether the stone may stand on the cell.
    bool mayHold(const Following& stone, Cell cell) const {
        return pos_.stone(cell.x, cell.y) == 0 && holds(within_[stone.reach], cell);
    }

    // What the stones that follow add through a window, by stone and code: with any of the
    // stones before it in the window, and where the opponent's stone before it stands
    // elsewhere; for a knower of one colour and one evaluation, with so many stones following.
    // Worked out at compile time.
    struct Kind {
        int knower;
        bool ownIsA;
        int following;
    };
    struct Shares {
        std::array<std::array<Score, 36>, maxFollowing> any;
        std::array<std::array<Score, 36>, maxFollowing> alone;
    };
    static const Shares& sharesFor(Kind kind);
    static constexpr Shares shares(Kind kind);
    static constexpr void share(Kind kind, int code, Shares& shares);
    // The difference that a window with b black and w white stones adds, from the knower's side.
    static constexpr Score windowGap(Kind kind, int b, int w);
    // The most the stone-th stone that follows (0 for the opponent's first) adds through a
    // window of this code, with any of the stones before it placed there too, of the
    // opponent's at most `opponents`.
    static constexpr Score mostAdded(Kind kind, int code, int stone, int opponents);
    static constexpr bool closedByBlock(Kind kind, int code);
    void measureReach();
    void rank(Following& stone) const;
    // What the stone adds through all the windows at the cell.
    Score gainThroughWindows(const Following& stone, Cell cell) const;
    Score gainHelpedOnOneLine(const Following& stone, Cell cell) const;
    // The most the stone adds on any cell once the knower's stone stands on `moved`.
    Score bestAfter(const Following& stone, Cell moved) const;
    // The most it adds on a cell off the lines of `moved`, which keeps its gain.
    Score bestOffLines(const Following& stone, Cell moved) const;
    // The most it adds on a cell of line d of `moved`.
    Score bestOnLine(const Following& stone, Cell moved, int d) const;
    int opponentThreesAfter(Cell moved) const;

    const Position& pos_;
    int knower_;
    bool ownIsA_;
    int following_;
    // By k: the cells within k king's steps of a stone of the root; as far as any stone that
    // follows may stand.
    std::array<CellRows, maxFollowing + 2> within_;
    std::array<Following, maxFollowing> stones_;
};

}  // namespace tarnwick
