#include "players/PatternSummary.h"

#include <array>

namespace tarnwick {

namespace {

constexpr std::array<std::int32_t, 6> weightA{0, 5, 25, 125, 625, 0};
constexpr std::array<std::int32_t, 6> weightB{0, 0, 25, 125, 0, 0};

void addPatterns(PatternSummary& s, int n, int colour, int times) {
    s.baseA += colour * weightA[n] * times;
    s.baseB += colour * weightB[n] * times;
    const int lane = colour == black ? 1 : 1 << 16;
    if (n == 4) s.fours += lane * times;
    if (n == 5) s.fives += lane * times;
}

// What one window with b black and w white stones adds to a summary.
PatternSummary windowShare(int b, int w) {
    PatternSummary s;
    if (b > 0 && w == 0 && b <= 5) addPatterns(s, b, black, 1);
    if (w > 0 && b == 0 && w <= 5) addPatterns(s, w, white, 1);
    return s;
}

PatternSummary difference(const PatternSummary& after, const PatternSummary& before) {
    PatternSummary d;
    d.baseA = after.baseA - before.baseA;
    d.baseB = after.baseB - before.baseB;
    d.fours = after.fours - before.fours;
    d.fives = after.fives - before.fives;
    return d;
}

// The change a stone makes to a window's share, by colour (white 0, black 1) and the
// window's code (black count x 6 + white count) before the stone.
using ShareChanges = std::array<std::array<PatternSummary, 36>, 2>;

ShareChanges buildShareChanges() {
    ShareChanges changes{};
    for (int b = 0; b <= 5; ++b) {
        for (int w = 0; w <= 5; ++w) {
            if (b + w >= 5) continue;  // a full window takes no further stone
            changes[1][b * 6 + w] = difference(windowShare(b + 1, w), windowShare(b, w));
            changes[0][b * 6 + w] = difference(windowShare(b, w + 1), windowShare(b, w));
        }
    }
    return changes;
}

const ShareChanges shareChanges = buildShareChanges();

void addChange(PatternSummary& s, const PatternSummary& change) {
    s.baseA += change.baseA;
    s.baseB += change.baseB;
    s.fours += change.fours;
    s.fives += change.fives;
}

// The family of windows that two cells share, if any: on one line, at most four cells apart.
// Windows are numbered by family: rows 1..165, columns 166..330, the falling diagonals
// 331..451 and the rising ones 452..572.
struct Family {
    int first = 1;
    int last = 0;  // empty
};

Family sharedFamily(Cell a, Cell b) {
    const int dx = a.x - b.x, dy = a.y - b.y;
    if (dx < -4 || dx > 4 || dy < -4 || dy > 4) return {};
    if (dy == 0) return {1, 165};
    if (dx == 0) return {166, 330};
    if (dx == dy) return {331, 451};
    if (dx == -dy) return {452, 572};
    return {};
}

bool windowHolds(int w, Cell cell) {
    for (const Cell c : windowCells(w))
        if (c == cell) return true;
    return false;
}

}  // namespace

const PatternSummary& shareChange(int c, int code) {
    return shareChanges[c == black ? 1 : 0][code];
}

PatternSummary summarize(const PatternTable& patterns) {
    PatternSummary s;
    for (int n = 1; n <= 5; ++n) {
        addPatterns(s, n, black, patterns[n][black + 1]);
        addPatterns(s, n, white, patterns[n][white + 1]);
    }
    return s;
}

PatternSummary summaryAfterPair(const Position& pos, const PatternSummary& summary, Cell placed,
                                int placedColour, Cell cell, int c) {
    PatternSummary s = summary;
    const auto& byColour = shareChanges[c == black ? 1 : 0];
    const auto& list = pos.windows()[cell.x][cell.y];
    const Family shared = sharedFamily(placed, cell);
    for (int k = 1; k <= list[0]; ++k) {
        const int w = list[k];
        int code = pos.windowCode(w);
        if (w >= shared.first && w <= shared.last && windowHolds(w, placed))
            code += Position::codeStep(placedColour);
        addChange(s, byColour[code]);
    }
    return s;
}

PatternSummary summaryAfter(const Position& pos, const PatternSummary& summary, int x, int y,
                            int c) {
    PatternSummary s = summary;
    const auto& byColour = shareChanges[c == black ? 1 : 0];
    const auto& list = pos.windows()[x][y];
    const int n = list[0];
    for (int k = 1; k <= n; ++k) {
        addChange(s, byColour[pos.windowCode(list[k])]);
    }
    return s;
}

}  // namespace tarnwick
