#include "players/KnowerGap.h"

#include <algorithm>
#include <cassert>

#include "players/KeepBest.h"

namespace tarnwick {

namespace {

// The gain of a cell that the stone cannot hold, and of none: far below any sum of real gains
// and shares.
constexpr Score unheld = -infScore;

bool anyHeld(Score gain) {
    return gain > unheld / 2;
}

int codeOf(int b, int w) {
    return b * 6 + w;
}

}  // namespace

KnowerGap::KnowerGap(const Position& pos, int knower, bool ownIsA, int depth)
    : pos_(pos), knower_(knower), ownIsA_(ownIsA), following_(depth - 1) {
    assert(depth >= 3 && depth <= 5);
    measureReach();
    const Shares& shares = sharesFor({knower, ownIsA, following_});
    for (int s = 0; s < following_; ++s) {
        stones_[s].reach = s + 2;
        stones_[s].byCode = &shares.any[s];
        stones_[s].alone = &shares.alone[s];
        stones_[s].helpedOnOneLine = s == opponentsSecond;
        rank(stones_[s]);
    }
}

// A candidate is a neighbour of a stone: the move stands a step from a stone of the root, and
// each stone that follows a step from one before it.
void KnowerGap::measureReach() {
    within_[0] = stoneCells(pos_);
    for (int k = 1; k <= following_ + 1; ++k) within_[k] = widened(within_[k - 1]);
}

// Where three stones follow the move, no leaf that counts holds a four of the knower's: the
// window of one counts as blocked, whatever the stones on the way do to it.
constexpr Score KnowerGap::windowGap(Kind kind, int b, int w) {
    const int knowers = kind.knower == black ? b : w, opponents = kind.knower == black ? w : b;
    if (kind.following == 3 && knowers == 4 && opponents == 0) return 0;
    return weighedApart(detail::windowShare(b, w), kind.knower, kind.ownIsA);
}

// Where two or three stones follow, a four that the opponent's first stone makes, the
// knower's stone after it blocks at every leaf that counts: else the opponent has a four at the
// leaf, with its turn to move, or makes five there, and the knower's own value lies far below
// any bound the gap serves. So a window of three of the opponent's stones that its first stone
// turns into a four counts as the blocked window it becomes, and no stone after adds there;
// where the four would widen the gap, that is: for a knower by Computer B.
constexpr bool KnowerGap::closedByBlock(Kind kind, int code) {
    const int b = code / 6, w = code % 6;
    const int knowers = kind.knower == black ? b : w, opponents = kind.knower == black ? w : b;
    if ((kind.following != 2 && kind.following != 3) || opponents != 3 || knowers != 0)
        return false;
    return windowGap(kind, b + (kind.knower == white), w + (kind.knower == black)) > 0;
}

constexpr Score KnowerGap::mostAdded(Kind kind, int code, int stone, int opponents) {
    const int b = code / 6, w = code % 6;
    const int c = stone % 2 == 0 ? -kind.knower : kind.knower;
    const int knowers = stone / 2;  // placed before it at most
    const bool closed = closedByBlock(kind, code);
    if (closed && stone == 0) return -windowGap(kind, b, w);
    Score most = 0;  // a window that cannot take the stone adds nothing
    bool first = true;
    for (int k = 0; k <= knowers; ++k)
        for (int o = 0; o <= opponents; ++o) {
            const int blacks = b + (kind.knower == black ? k : o);
            const int whites = w + (kind.knower == black ? o : k);
            if (blacks + whites > 4) continue;  // the stone's own cell is empty
            const Score added =
                closed && o > 0 ? 0
                                : windowGap(kind, blacks + (c == black), whites + (c == white)) -
                                      windowGap(kind, blacks, whites);
            most = first ? added : std::max(most, added);
            first = false;
        }
    return most;
}

// Two ways to share a window's change among the stones that may land in it, each sound: by
// the order of play, each stone taking the most it adds after any of the earlier ones; or
// evenly, each stone taking the most that any group of stones holding it adds, per stone, and
// nothing less. The one that gives the stones less in all serves.
// By the order of play, the opponent's second stone adds less in the windows without its
// first: those through its cell but one line's, as windows holding both cells lie on the line
// between them. (The knower's first stone gains next to nothing so.)
constexpr void KnowerGap::share(Kind kind, int code, Shares& shares) {
    const int b = code / 6, w = code % 6;
    const int empty = 5 - b - w;
    const int knowers = kind.following / 2, opponents = (kind.following + 1) / 2;
    const auto change = [&](int k, int o) {  // k knower's and o opponent's stones added
        const int blacks = b + (kind.knower == black ? k : o);
        const int whites = w + (kind.knower == black ? o : k);
        return windowGap(kind, blacks, whites) - windowGap(kind, b, w);
    };
    std::array<Score, maxFollowing> inOrder{}, evenly{};
    Score orderSum = 0, evenSum = 0;
    for (int s = 0; s < kind.following; ++s) {
        const int c = s % 2 == 0 ? -kind.knower : kind.knower;
        inOrder[s] = mostAdded(kind, code, s, (s + 1) / 2);
        Score most = 0;
        for (int k = 0; k <= knowers; ++k)
            for (int o = 0; o <= opponents; ++o) {
                const bool holds = c == kind.knower ? k > 0 : o > 0;
                if (!holds || k + o > empty) continue;
                // The opponent's first stone in the window without the knower's leaves its four
                // open: no leaf that counts has that.
                if (closedByBlock(kind, code) && k == 0 && (o == 2 || s == 0)) continue;
                const Score v = change(k, o);
                if (v > 0) most = std::max(most, (v + k + o - 1) / (k + o));
            }
        evenly[s] = most;
        orderSum += inOrder[s];
        evenSum += evenly[s];
    }
    const bool even = evenSum < orderSum;
    for (int s = 0; s < kind.following; ++s) {
        shares.any[s][code] = even ? evenly[s] : inOrder[s];
        const bool helpedOnOneLine = !even && s == opponentsSecond;
        shares.alone[s][code] = helpedOnOneLine ? mostAdded(kind, code, s, 0) : shares.any[s][code];
    }
}

constexpr KnowerGap::Shares KnowerGap::shares(Kind kind) {
    Shares shares{};
    for (int code = 0; code < 36; ++code) share(kind, code, shares);
    return shares;
}

// By the knower's colour, its evaluation and the stones that follow, two to four.
const KnowerGap::Shares& KnowerGap::sharesFor(Kind kind) {
    static constexpr auto table = [] {
        std::array<std::array<std::array<Shares, maxFollowing - 1>, 2>, 2> t{};
        for (int knower : {black, white})
            for (bool ownIsA : {false, true})
                for (int following = 2; following <= maxFollowing; ++following)
                    t[knower == black][ownIsA][following - 2] = shares({knower, ownIsA, following});
        return t;
    }();
    return table[kind.knower == black][kind.ownIsA][kind.following - 2];
}

std::optional<Score> KnowerGap::below(const PatternSummary& after, Cell moved) const {
    if (after.fives != 0 || after.fours != 0) return {};
    const Score atMove = weighedApart(after, knower_, ownIsA_);
    std::array<Score, maxFollowing> most{};
    for (int s = 0; s < following_; ++s)
        if (!anyHeld(most[s] = bestAfter(stones_[s], moved))) return {};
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

void KnowerGap::rank(Following& stone) const {
    for (auto& column : stone.byCell) column.fill(unheld);
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y) {
            if (!mayHold(stone, {x, y})) continue;
            const Score gain = stone.helpedOnOneLine ? gainHelpedOnOneLine(stone, {x, y})
                                                     : gainThroughWindows(stone, {x, y});
            stone.byCell[x][y] = gain;
            keepBest(stone.top, stone.count, {{x, y}, gain},
                     [](const Ranked& r) { return r.gain; });
        }
}

Score KnowerGap::gainThroughWindows(const Following& stone, Cell cell) const {
    const auto& through = pos_.windows()[cell.x][cell.y];
    Score gain = 0;
    for (int k = 1; k <= through[0]; ++k) gain += (*stone.byCode)[pos_.windowCode(through[k])];
    return gain;
}

// The shares of the windows without the opponent's stone before, and the help of that stone
// on the one line that gains most by it.
Score KnowerGap::gainHelpedOnOneLine(const Following& stone, Cell cell) const {
    Score gain = 0, helped = 0;
    for (int d = 0; d < 4; ++d) {
        Score line = 0;
        for (const int w : windowsAlong(cell, d)) {
            if (w == 0) continue;
            const int code = pos_.windowCode(w);
            gain += (*stone.alone)[code];
            line += (*stone.byCode)[code] - (*stone.alone)[code];
        }
        helped = std::max(helped, line);
    }
    return gain + helped;
}

Score KnowerGap::bestAfter(const Following& stone, Cell moved) const {
    Score best = bestOffLines(stone, moved);
    for (int d = 0; d < 4; ++d) best = std::max(best, bestOnLine(stone, moved, d));
    return best;
}

// Mostly one of the best few cells lies off the lines; else every cell is asked.
Score KnowerGap::bestOffLines(const Following& stone, Cell moved) const {
    const auto offLines = [&](Cell cell) {
        return cell != moved && !linePlace(moved, cell).found();
    };
    for (int i = 0; i < stone.count; ++i)
        if (offLines(stone.top[i].cell)) return stone.top[i].gain;
    Score best = unheld;
    if (stone.count < topSize) return best;  // no other cell may hold it
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y)
            if (offLines({x, y})) best = std::max(best, stone.byCell[x][y]);
    return best;
}

// A cell t steps along the line shares with `moved` the windows of places max(0, -t) to
// min(4, 4 - t) of those through `moved`, and gains by what the knower's stone does to each:
// the change of their shares alone, and of the line's help where that grows.
Score KnowerGap::bestOnLine(const Following& stone, Cell moved, int d) const {
    const int step = Position::codeStep(knower_);
    const auto& windows = windowsAlong(moved, d);
    // The changes of the windows of places below k.
    std::array<Score, 6> alone{}, helped{};
    for (int k = 0; k < 5; ++k) {
        Score aloneGain = 0, helpedGain = 0;
        if (windows[k] != 0) {
            const int code = pos_.windowCode(windows[k]);
            const auto help = [&](int c) { return (*stone.byCode)[c] - (*stone.alone)[c]; };
            aloneGain = (*stone.alone)[code + step] - (*stone.alone)[code];
            helpedGain = help(code + step) - help(code);
        }
        alone[k + 1] = alone[k] + aloneGain;
        helped[k + 1] = helped[k] + helpedGain;
    }
    // Without branches, which the cells' contents would mispredict: a cell off the board reads
    // the margin's, and a cell the stone cannot hold, or the move's own, gains unheld.
    Score best = unheld;
    for (int t = -4; t <= 4; ++t) {
        const Cell cell = alongLine(moved, d, t);
        const bool on = t != 0 && onBoard(cell.x, cell.y);
        const int from = std::max(0, -t), to = std::min(4, 4 - t) + 1;
        const Score shared = alone[to] - alone[from] + std::max(0, helped[to] - helped[from]);
        best = std::max(best, stone.byCell[on ? cell.x : 0][on ? cell.y : 0] + shared);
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
