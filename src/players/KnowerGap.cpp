#include "players/KnowerGap.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "players/KeepBest.h"

namespace tarnwick {

namespace {

constexpr Score noCell = std::numeric_limits<Score>::min();

int codeOf(int b, int w) {
    return b * 6 + w;
}

}  // namespace

KnowerGap::KnowerGap(const Position& pos, int knower, bool ownIsA, int depth)
    : pos_(pos), knower_(knower), ownIsA_(ownIsA), following_(depth - 1) {
    assert(depth == 4 || depth == 5);
    // The stones that follow the move alternate, the opponent's first.
    for (int code = 0; code < 36; ++code) share(code);
    for (int s = 0; s < following_; ++s) rank(stones_[s]);
}

// Two ways to share a window's change among the stones that may land in it, each sound: by
// the order of play, each stone taking the most it adds after any of the earlier ones; or
// evenly, each stone taking the most that any group of stones holding it adds, per stone, and
// nothing less. The one that gives the stones less in all serves.
void KnowerGap::share(int code) {
    const int b = code / 6, w = code % 6;
    const int empty = 5 - b - w;
    const int knowers = following_ / 2, opponents = (following_ + 1) / 2;
    const auto change = [&](int k, int o) {  // k knower's and o opponent's stones added
        const int blacks = b + (knower_ == black ? k : o), whites = w + (knower_ == black ? o : k);
        return windowGap(blacks, whites) - windowGap(b, w);
    };
    std::array<Score, maxFollowing> inOrder{}, evenly{};
    Score orderSum = 0, evenSum = 0;
    for (int s = 0; s < following_; ++s) {
        const int c = s % 2 == 0 ? -knower_ : knower_;
        inOrder[s] = mostAdded(code, c, s / 2, (s + 1) / 2);
        Score most = 0;
        for (int k = 0; k <= knowers; ++k)
            for (int o = 0; o <= opponents; ++o) {
                const bool holds = c == knower_ ? k > 0 : o > 0;
                if (!holds || k + o > empty) continue;
                const Score v = change(k, o);
                if (v > 0) most = std::max(most, (v + k + o - 1) / (k + o));
            }
        evenly[s] = most;
        orderSum += inOrder[s];
        evenSum += evenly[s];
    }
    const auto& chosen = evenSum < orderSum ? evenly : inOrder;
    for (int s = 0; s < following_; ++s) stones_[s].byCode[code] = chosen[s];
}

std::optional<Score> KnowerGap::below(const PatternSummary& after, Cell moved) const {
    if (after.fives != 0 || after.fours != 0) return {};
    const Score atMove =
        knower_ * (ownIsA_ ? after.baseA - after.baseB : after.baseB - after.baseA);
    std::array<Score, maxFollowing> most{};
    for (int s = 0; s < following_; ++s)
        if ((most[s] = bestAfter(stones_[s], moved)) == noCell) return {};
    Score leaves = atMove;
    for (int s = 0; s < following_; ++s) leaves += most[s];
    // With no four after the move, only a stone that follows a four of its own side makes five.
    // Five plies above the leaves, the opponent's second stone may do so, one ply above them,
    // where the terminal node counts its difference twice; the knower's second stone makes its
    // five at a leaf.
    if (following_ == 4 && opponentThreesAfter(moved) > 0)
        leaves = std::max(leaves, 2 * (atMove + most[0] + most[1] + most[2]));
    return leaves;
}

Score KnowerGap::windowGap(int b, int w) const {
    const PatternSummary share = detail::windowShare(b, w);
    return knower_ * (ownIsA_ ? share.baseA - share.baseB : share.baseB - share.baseA);
}

Score KnowerGap::mostAdded(int code, int c, int knowers, int opponents) const {
    const int b = code / 6, w = code % 6;
    Score most = 0;  // a window that cannot take the stone adds nothing
    bool first = true;
    for (int k = 0; k <= knowers; ++k)
        for (int o = 0; o <= opponents; ++o) {
            const int blacks = b + (knower_ == black ? k : o);
            const int whites = w + (knower_ == black ? o : k);
            if (blacks + whites > 4) continue;  // the stone's own cell is empty
            const Score added =
                windowGap(blacks + (c == black), whites + (c == white)) - windowGap(blacks, whites);
            most = first ? added : std::max(most, added);
            first = false;
        }
    return most;
}

void KnowerGap::rank(Following& stone) const {
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y) {
            if (pos_.stone(x, y) != 0) continue;
            const auto& through = pos_.windows()[x][y];
            Score gain = 0;
            for (int k = 1; k <= through[0]; ++k) gain += stone.byCode[pos_.windowCode(through[k])];
            stone.byCell[x][y] = gain;
            keepBest(stone.top, stone.count, {{x, y}, gain},
                     [](const Ranked& r) { return r.gain; });
        }
}

// The cells off the move's lines keep their gain, and the best of them ranks among the first
// topSize; those on its lines gain by the windows they share with it.
Score KnowerGap::bestAfter(const Following& stone, Cell moved) const {
    Score best = noCell;
    for (int i = 0; i < stone.count; ++i) {
        const Cell cell = stone.top[i].cell;
        if (cell == moved || linePlace(moved, cell).found()) continue;
        best = stone.top[i].gain;
        break;
    }
    const int step = Position::codeStep(knower_);
    for (int d = 0; d < 4; ++d)
        for (int t = -4; t <= 4; ++t) {
            const Cell cell{moved.x + t * lineDirections[d].x, moved.y + t * lineDirections[d].y};
            if (t == 0 || !onBoard(cell.x, cell.y) || pos_.stone(cell.x, cell.y) != 0) continue;
            Score gain = stone.byCell[cell.x][cell.y];
            forEachSharedWindow(moved, cell, [&](int w) {
                const int code = pos_.windowCode(w);
                gain += stone.byCode[code + step] - stone.byCode[code];
            });
            best = std::max(best, gain);
        }
    return best;
}

int KnowerGap::opponentThreesAfter(Cell moved) const {
    const int opponent = -knower_;
    const int three = opponent == black ? codeOf(3, 0) : codeOf(0, 3);
    int threes = pos_.patterns(3, opponent);
    const auto& through = pos_.windows()[moved.x][moved.y];
    for (int k = 1; k <= through[0]; ++k)
        if (pos_.windowCode(through[k]) == three) --threes;
    return threes;
}

}  // namespace tarnwick
