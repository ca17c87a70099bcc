#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/NearStones.h"
#include "board/Position.h"
#include "players/CandidateList.h"
#include "players/LineMasks.h"
#include "players/PatternSummary.h"
#include "players/ReplyTable.h"

namespace tarnwick {

// How far a knower's own value can lie above the model value below one of its moves at a root
// three plies above the leaves, from the knower's side, counted only at the leaves that could
// bring the own value above a bound alpha.
//
// Below the move come the opponent's reply and the knower's second stone. No reply raises the
// leaf of a second stone (as Search::ownBoundTwoBelow shows), so a second stone that leaves the
// knower at most alpha without the reply does so with it too, and only the others count. At
// those the own value is the model value plus the difference of the base sums: both
// evaluations apply the same rules on top of them. The difference with the move and the second
// stone is known exactly, cell by cell; the reply adds to it through its windows, by their
// content once the move stands, and the second stone changes that only in the windows the two
// share. So where the knower's model value below the move is at most m, its own value there is
// at most m plus this gap, or at most alpha.
//
// Left out are the leaves where the reply has made a four that the second stone leaves open:
// the opponent, to move there, wins, and the own value lies at most mostBase - winScore.
//
// It is made on the root's position and asked once the move stands there: the entries on the
// move's lines then hold its stone, and the rest are as they were at the root.
class SecondStoneGap {
public:
    // pos is the root's position, with the knower to move; replies and lines are kept up to
    // date with it, and list holds its candidates.
    SecondStoneGap(const Position& pos, const ReplyTable& replies, const LineMasks& lines,
                   const CandidateList& list, int knower, bool ownIsA);

    // The bound of (own - model) over the leaves below the knower's move to `moved` whose own
    // value lies above alpha, asked once the move stands: after is the root's summary with it.
    // Empty where a four or five stands after the move, or where a second stone may make five.
    std::optional<Score> below(const PatternSummary& after, Cell moved, std::int64_t alpha) const;

private:
    // A cell where the second stone may stand, and what a stone there adds at the root to the
    // own base sum and to the difference.
    struct Second {
        Cell cell;
        Score own;
        Score gap;
    };
    // A reply, by what it adds at the root to the difference.
    struct Reply {
        Cell cell;
        Score key;
    };

    Score ownGain(const PatternSummary& change) const {
        return knower_ * (ownIsA_ ? change.baseA : change.baseB);
    }
    Score secondGap(const PatternSummary& change) const;
    Score replyGap(const PatternSummary& change) const;
    template <typename Visit>
    void forEachSecond(Visit&& visit) const;
    Score farReply(Cell moved) const;
    Score nearReply(Cell moved) const;

    const Position& pos_;
    const ReplyTable& replies_;
    const LineMasks& lines_;
    const CandidateList& list_;
    int knower_;
    bool ownIsA_;
    bool fiveMaker_ = false;  // a second stone off the move's lines may make five
    CellRows within_;         // the cells within two king's steps of a stone
    int cellCount_ = 0;       // the cells where the second stone may stand
    int secondCount_ = 0;
    std::array<Second, 16> seconds_;  // those that add the most to the own base sum, first
    int replyCount_ = 0;
    std::array<Reply, 8> topReplies_;  // the best first
};

}  // namespace tarnwick
