#pragma once

#include <array>
#include <cstdint>

#include "board/Position.h"

namespace tarnwick {

// What the evaluations read of a position: each player's base sum over the open windows and
// the windows of four and of five of each colour. Black's count of fours (or fives) is kept in
// the low 16 bits and white's in the high 16 bits of one word, so that a leaf adds a window's
// change with four additions; the counts never exceed the 572 windows.
struct alignas(16) PatternSummary {
    std::int32_t baseA = 0;  // sum of 5^n (B(n) - W(n)) over n = 1..4
    std::int32_t baseB = 0;  // the same over n = 2, 3
    std::int32_t fours = 0;
    std::int32_t fives = 0;
    constexpr int blackFours() const { return fours & 0xFFFF; }
    constexpr int whiteFours() const { return fours >> 16; }
    constexpr int blackFives() const { return fives & 0xFFFF; }
    constexpr int whiteFives() const { return fives >> 16; }

    constexpr PatternSummary& operator+=(const PatternSummary& change) {
        baseA += change.baseA;
        baseB += change.baseB;
        fours += change.fours;
        fives += change.fives;
        return *this;
    }
    constexpr PatternSummary& operator-=(const PatternSummary& change) {
        baseA -= change.baseA;
        baseB -= change.baseB;
        fours -= change.fours;
        fives -= change.fives;
        return *this;
    }
    friend constexpr PatternSummary operator+(PatternSummary a, const PatternSummary& b) {
        return a += b;
    }
    friend constexpr PatternSummary operator-(PatternSummary a, const PatternSummary& b) {
        return a -= b;
    }
    bool operator==(const PatternSummary&) const = default;
};

// The fours of one side (black or white) in a summary.
constexpr int foursOf(const PatternSummary& summary, int side) {
    return side == black ? summary.blackFours() : summary.whiteFours();
}
// The same for fives.
constexpr int fivesOf(const PatternSummary& summary, int side) {
    return side == black ? summary.blackFives() : summary.whiteFives();
}

// What the two evaluations weigh apart in a summary, or in a change of one, from a knowing
// player's side: the base sum of its own evaluation (Computer A's where ownIsA) less its model's.
constexpr Score weighedApart(const PatternSummary& summary, int knower, bool ownIsA) {
    return knower * (ownIsA ? summary.baseA - summary.baseB : summary.baseB - summary.baseA);
}

namespace detail {

constexpr std::array<std::int32_t, 6> weightA{0, 5, 25, 125, 625, 0};
constexpr std::array<std::int32_t, 6> weightB{0, 0, 25, 125, 0, 0};

// What n stones of one colour in a window, times windows of them, add to a summary.
constexpr PatternSummary patternShare(int n, int colour, int times) {
    PatternSummary s;
    s.baseA = colour * weightA[n] * times;
    s.baseB = colour * weightB[n] * times;
    const int lane = colour == black ? 1 : 1 << 16;
    if (n == 4) s.fours = lane * times;
    if (n == 5) s.fives = lane * times;
    return s;
}

// What one window with b black and w white stones adds to a summary.
constexpr PatternSummary windowShare(int b, int w) {
    if (b > 0 && w == 0) return patternShare(b, black, 1);
    if (w > 0 && b == 0) return patternShare(w, white, 1);
    return {};
}

// The change a stone makes to a window's share, by colour (white 0, black 1) and the window's
// code (black count x 6 + white count) before the stone; a full window takes none.
constexpr std::array<std::array<PatternSummary, 36>, 2> buildShareChanges() {
    std::array<std::array<PatternSummary, 36>, 2> changes{};
    for (int b = 0; b <= 4; ++b)
        for (int w = 0; b + w <= 4; ++w) {
            changes[1][b * 6 + w] = windowShare(b + 1, w) - windowShare(b, w);
            changes[0][b * 6 + w] = windowShare(b, w + 1) - windowShare(b, w);
        }
    return changes;
}

inline constexpr auto shareChanges = buildShareChanges();

}  // namespace detail

// What a stone of colour c changes in the summary through one window whose code (black count
// x 6 + white count) is `code` before the stone.
constexpr const PatternSummary& shareChange(int c, int code) {
    return detail::shareChanges[c == black ? 1 : 0][code];
}

PatternSummary summarize(const PatternTable& patterns);

// The summary of pos (given as `summary`) with a stone of colour c on the empty cell (x, y),
// from the windows through the cell alone and without placing the stone: what a leaf of the
// search needs.
PatternSummary summaryAfter(const Position& pos, const PatternSummary& summary, int x, int y,
                            int c);

}  // namespace tarnwick
