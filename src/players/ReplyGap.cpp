#include "players/ReplyGap.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "board/NearStones.h"

namespace tarnwick {

namespace {

struct Kind {
    int knower;
    bool ownIsA;
};

constexpr int codeOf(int b, int w) {
    return b * 6 + w;
}

// What a window with b black and w white stones adds to own - model, from the knower's side.
constexpr Score windowGap(Kind kind, int b, int w) {
    return weighedApart(detail::windowShare(b, w), kind.knower, kind.ownIsA);
}

// What a stone of colour c adds through the window: its share. A stone that makes four or
// five there takes no less than nothing, as the other stone may block it.
constexpr Score added(Kind kind, int b, int w, int c) {
    const int nb = b + (c == black), nw = w + (c == white);
    const Score change = windowGap(kind, nb, nw) - windowGap(kind, b, w);
    const bool pure = c == black ? w == 0 : b == 0;
    const int own = c == black ? b : w;
    return pure && own >= 3 ? std::max(change, 0) : change;
}

constexpr ReplyGap::Shares sharesOf(Kind kind) {
    ReplyGap::Shares s{};
    const int k = kind.knower, o = -kind.knower;
    const auto plus = [](int b, int w, int c) {
        return codeOf(b + (c == black), w + (c == white));
    };
    for (const int c : {k, o}) {
        const auto gapOf = [&](int n) {
            return windowGap(kind, c == black ? n : 0, c == white ? n : 0);
        };
        s.fourLift[c == o] = std::max(gapOf(4) - gapOf(3), 0) - (gapOf(4) - gapOf(3));
        s.fiveLift[c == o] = std::max(gapOf(5) - gapOf(4), 0) - (gapOf(5) - gapOf(4));
    }
    std::array<Score, 36> knowerShare{}, opponentShare{};
    s.withBothStones = 0;
    for (int b = 0; b <= 4; ++b)
        for (int w = 0; b + w <= 4; ++w) {
            const int code = codeOf(b, w);
            knowerShare[code] = added(kind, b, w, k);
            opponentShare[code] = added(kind, b, w, o);
        }
    for (int b = 0; b <= 3; ++b)
        for (int w = 0; b + w <= 3; ++w) {  // room for two more stones
            const int code = codeOf(b, w);
            const Score gap = windowGap(kind, b, w);
            // The two stones after the reply, without it.
            const int both = plus(b + (k == black), w + (k == white), o);
            s.withBothStones =
                std::max(s.withBothStones, windowGap(kind, both / 6, both % 6) - gap -
                                               knowerShare[code] - opponentShare[code]);
            // The reply first: a window where it makes a four is left out, as below() is.
            const int rb = b + (o == black), rw = w + (o == white);
            if ((o == black ? rb : rw) == 4 && (o == black ? rw : rb) == 0) continue;
            const Score afterReply = windowGap(kind, rb, rw);
            const int withKnower = plus(rb, rw, k), withOpponent = plus(rb, rw, o);
            Score knowerBeyond =
                windowGap(kind, withKnower / 6, withKnower % 6) - afterReply - knowerShare[code];
            if (b + w <= 2) {
                const int all = plus(withKnower / 6, withKnower % 6, o);
                knowerBeyond =
                    std::max(knowerBeyond, windowGap(kind, all / 6, all % 6) - afterReply -
                                               knowerShare[code] - opponentShare[code]);
            }
            s.withReplyAndKnower[code] = std::max(knowerBeyond, 0);
            s.withReplyAndOpponent[code] =
                std::max(windowGap(kind, withOpponent / 6, withOpponent % 6) - afterReply -
                             opponentShare[code],
                         0);
        }
    return s;
}

// By the knower's colour and its evaluation; worked out at compile time.
const ReplyGap::Shares& sharesFor(Kind kind) {
    static constexpr auto table = [] {
        std::array<std::array<ReplyGap::Shares, 2>, 2> t{};
        for (int knower : {black, white})
            for (bool ownIsA : {false, true})
                t[knower == black][ownIsA] = sharesOf({knower, ownIsA});
        return t;
    }();
    return table[kind.knower == black][kind.ownIsA];
}

}  // namespace

ReplyGap::ReplyGap(const Position& pos, const ReplyTable& replies, int knower, bool ownIsA)
    : pos_(pos), knower_(knower), ownIsA_(ownIsA), shares_(sharesFor({knower, ownIsA})) {
    // The reply stands next to a stone, the knower's stone next to it or to another, and the
    // opponent's next to one of those.
    const CellRows stones = stoneCells(pos);
    const CellRows twoSteps = widened(widened(stones));
    const CellRows threeSteps = widened(twoSteps);
    knowersBest_ = opponentsBest_ = std::numeric_limits<Score>::min();
    forEachEmpty(threeSteps, stones, [&](Cell cell) {
        opponentsBest_ = std::max(opponentsBest_, share(replies, -knower, cell));
        if (holds(twoSteps, cell))
            knowersBest_ = std::max(knowersBest_, share(replies, knower, cell));
    });
}

// The stone's change of own - model, with what its fours and fives take beyond it.
Score ReplyGap::share(const ReplyTable& replies, int c, Cell cell) const {
    const PatternSummary& change = replies.change(c, cell);
    const int fives = fivesOf(change, c), fours = foursOf(change, c) + fives;
    const bool opponent = c != knower_;
    return weighedApart(change, knower_, ownIsA_) + fours * shares_.fourLift[opponent] +
           fives * shares_.fiveLift[opponent];
}

std::optional<Score> ReplyGap::below(const PatternSummary& after, Cell reply) const {
    if (after.fours != 0 || after.fives != 0) return {};
    // Two stones share at most four windows.
    return weighedApart(after, knower_, ownIsA_) + knowersBest_ + opponentsBest_ +
           4 * shares_.withBothStones + lineMost(reply);
}

// The most that the windows along one line of the reply add beyond the shares, where the
// knower's stone shares them, and the same where the opponent's does.
Score ReplyGap::lineMost(Cell reply) const {
    Score withKnower = 0, withOpponent = 0;
    for (int d = 0; d < 4; ++d) {
        Score knowers = 0, opponents = 0;
        for (const int w : windowsAlong(reply, d)) {
            if (w == 0) continue;
            const int code = pos_.windowCode(w);
            knowers += shares_.withReplyAndKnower[code];
            opponents += shares_.withReplyAndOpponent[code];
        }
        withKnower = std::max(withKnower, knowers);
        withOpponent = std::max(withOpponent, opponents);
    }
    return withKnower + withOpponent;
}

}  // namespace tarnwick
