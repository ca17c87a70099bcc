#include "players/SecondStoneGap.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

#include "board/NearStones.h"
#include "players/KeepBest.h"

namespace tarnwick {

namespace {

constexpr Score none = std::numeric_limits<Score>::min();

}  // namespace

SecondStoneGap::SecondStoneGap(const Position& pos, const ReplyTable& replies,
                               const LineMasks& lines, const CandidateList& list, int knower,
                               bool ownIsA)
    : pos_(pos),
      replies_(replies),
      lines_(lines),
      list_(list),
      knower_(knower),
      ownIsA_(ownIsA),
      within_(nearStones(pos, 2)) {
    forEachSecond([&](Cell cell) {
        const PatternSummary& change = replies.change(knower, cell);
        if (change.fives != 0) fiveMaker_ = true;
        keepBest(seconds_, secondCount_, {cell, ownGain(change), secondGap(change)},
                 [](const Second& second) { return second.own; });
        ++cellCount_;
    });
    for (int i = 0; i < list.size(); ++i) {
        const Cell cell{list.inScanOrder(i).x, list.inScanOrder(i).y};
        keepBest(topReplies_, replyCount_, {cell, replyGap(replies.change(-knower, cell))});
    }
}

// Calls visit(cell) for the empty cells within two king's steps of a stone of the root.
template <typename Visit>
void SecondStoneGap::forEachSecond(Visit&& visit) const {
    forEachEmpty(within_, stoneCells(pos_), visit);
}

// What the second stone adds to the difference, and what it may give back where the reply
// blocks a four that it makes: the reply stands before it, so the window is then blocked.
Score SecondStoneGap::secondGap(const PatternSummary& change) const {
    const Score four = weighedApart(detail::patternShare(4, knower_, 1), knower_, ownIsA_);
    return weighedApart(change, knower_, ownIsA_) + std::max(0, -four) * foursOf(change, knower_);
}

// What the reply adds to the difference, but in the windows where it turns the opponent's three
// into a four: at every leaf that counts the second stone blocks them, and they count nothing.
Score SecondStoneGap::replyGap(const PatternSummary& change) const {
    const int opponent = -knower_;
    const Score four =
        weighedApart(detail::patternShare(4, opponent, 1) - detail::patternShare(3, opponent, 1),
                     knower_, ownIsA_);
    return weighedApart(change, knower_, ownIsA_) - four * foursOf(change, opponent);
}

std::optional<Score> SecondStoneGap::below(const PatternSummary& after, Cell moved,
                                           std::int64_t alpha) const {
    if (after.fives != 0 || after.fours != 0 || fiveMaker_) return {};
    // A second stone counts where it adds more than this to the own base sum.
    const std::int64_t beat = alpha - ownGain(after);
    Score second = none;
    const auto consider = [&](const PatternSummary& change) {
        second = std::max(second, ownGain(change) > beat ? secondGap(change) : none);
    };
    // Off the move's lines the best few stand for the others, unless every one of them counts.
    int i = 0;
    for (; i < secondCount_ && seconds_[i].own > beat; ++i)
        if (!sharesWindow(seconds_[i].cell, moved)) second = std::max(second, seconds_[i].gap);
    if (i == static_cast<int>(seconds_.size()) && cellCount_ > i)
        forEachSecond([&](Cell cell) {
            if (!sharesWindow(cell, moved)) consider(replies_.change(knower_, cell));
        });
    for (const Cell step : knightSteps) {
        const Cell cell{moved.x + step.x, moved.y + step.y};
        if (onBoard(cell.x, cell.y) && pos_.stone(cell.x, cell.y) == 0 && !holds(within_, cell))
            consider(replies_.change(knower_, cell));
    }
    // On the move's lines the entries hold the move's stone already.
    for (int d = 0; d < 4; ++d)
        for (std::uint32_t cells =
                 LineMasks::keepNear(lines_.emptyAround(moved, d), moved, d, within_);
             cells != 0; cells &= cells - 1) {
            const int t = std::countr_zero(cells) - 4;
            const Cell cell = alongLine(moved, d, t);
            const PatternSummary& change = replies_.change(knower_, cell);
            if (change.fives != 0) return {};
            consider(change);
        }
    // Where no second stone counts, every leaf stays at most alpha: any model value settles it.
    if (second == none) return -infScore;
    const Score byReply = std::max(farReply(moved), nearReply(moved));
    if (byReply == none) return {};
    // A reply and a second stone share four windows at most, and in each the second stone
    // changes what the reply adds by a lone stone's weight at most, but for a four it makes.
    constexpr Score shared = 4 * (detail::weightA[1] - detail::weightB[1]);
    return weighedApart(after, knower_, ownIsA_) + second + byReply + shared;
}

// The best reply that shares no window with the move, by what it adds to the difference; none
// where there is no such reply.
Score SecondStoneGap::farReply(Cell moved) const {
    int far = 0;
    while (far < replyCount_ && sharesWindow(topReplies_[far].cell, moved)) ++far;
    if (far < replyCount_) return topReplies_[far].key;
    Score most = none;
    if (replyCount_ < static_cast<int>(topReplies_.size())) return most;
    const int opponent = -knower_;
    for (int i = 0; i < list_.size(); ++i) {
        const Cell cell{list_.inScanOrder(i).x, list_.inScanOrder(i).y};
        if (!sharesWindow(cell, moved))
            most = std::max(most, replyGap(replies_.change(opponent, cell)));
    }
    return most;
}

// The same for the replies on the move's lines: the candidates there.
Score SecondStoneGap::nearReply(Cell moved) const {
    const int opponent = -knower_;
    Score most = none;
    for (int d = 0; d < 4; ++d)
        for (std::uint32_t cells = lines_.candidatesAround(moved, d); cells != 0;
             cells &= cells - 1) {
            const int t = std::countr_zero(cells) - 4;
            const Cell cell = alongLine(moved, d, t);
            most = std::max(most, replyGap(replies_.change(opponent, cell)));
        }
    return most;
}

}  // namespace tarnwick
