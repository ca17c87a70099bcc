#pragma once

// A slow and deliberately plain second engine, used only by tests to cross-check the real one.
// It keeps nothing incrementally: a plain board is the only state, and every window statistic is
// recounted from it whenever it is needed. Scores are kept in 64 bits, so that an overflow in the
// engine's 32-bit arithmetic shows up as a difference instead of being copied.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tarnwick::reference {

using Value = std::int64_t;

constexpr Value inf = 10737418;
constexpr Value win = 1073742;
constexpr Value widest = 2147483647;
constexpr int size = 15;
constexpr int lastStep = size * size;
constexpr int numberOfWindows = 572;

constexpr int kindA = 1;
constexpr int kindB = 2;
constexpr int kindAKnowsB = 3;
constexpr int kindBKnowsA = 4;

struct Cell {
    int x, y;
};

struct Window {
    int number;
    std::array<Cell, 5> cells;
};

// The engine's number of the line of five that starts at (x, y) and runs in direction (dx, dy):
// rows, then columns, then the two diagonal families, each by the position of its upper end.
inline int windowNumber(int x, int y, int dx, int dy) {
    if (dy == 0) return 11 * (y - 1) + x;
    if (dx == 0) return 165 + 11 * (x - 1) + y;
    if (dx == 1) return 330 + 11 * (y - 1) + x;
    return 451 + 11 * (y - 1) + (size + 1 - x);
}

// Every line of five, found by walking each direction from each start cell.
inline const std::vector<Window>& allWindows() {
    static const std::vector<Window> windows = [] {
        constexpr std::array<Cell, 4> directions{{{1, 0}, {0, 1}, {1, 1}, {-1, 1}}};
        std::vector<Window> list;
        for (const auto [dx, dy] : directions) {
            for (int x = 1; x <= size; ++x) {
                for (int y = 1; y <= size; ++y) {
                    const int endX = x + 4 * dx, endY = y + 4 * dy;
                    if (endX < 1 || endX > size || endY > size) continue;
                    Window w{windowNumber(x, y, dx, dy), {}};
                    for (int k = 0; k < 5; ++k) w.cells[k] = {x + k * dx, y + k * dy};
                    list.push_back(w);
                }
            }
        }
        return list;
    }();
    return windows;
}

// patternCount[n][c + 1]: windows with exactly n stones of colour c and none of the other.
using Patterns = std::array<std::array<int, 3>, 6>;

// The same tables the engine keeps, recounted from scratch.
struct Counts {
    std::array<std::array<int, 3>, numberOfWindows + 1> windowCount{};
    Patterns patternCount{};
    std::array<std::array<int, size + 2>, size + 2> nearCount{};
};

// A bare board: stone colours (1 black, -1 white, 0 empty) and the number of stones it holds.
struct Board {
    std::array<std::array<int, size + 1>, size + 1> cell{};
    int stepNum = 0;

    int stoneAt(int x, int y) const {
        if (x < 1 || x > size || y < 1 || y > size) return 0;
        return cell[x][y];
    }

    int neighbours(int x, int y) const {
        int n = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((dx != 0 || dy != 0) && stoneAt(x + dx, y + dy) != 0) ++n;
        return n;
    }

    bool isCandidate(int x, int y) const { return cell[x][y] == 0 && neighbours(x, y) > 0; }

    int stonesIn(const Window& w, int c) const {
        int n = 0;
        for (const auto [x, y] : w.cells)
            if (cell[x][y] == c) ++n;
        return n;
    }

    Patterns patterns() const {
        Patterns p{};
        for (const Window& w : allWindows()) {
            int blacks = 0, whites = 0;
            for (const auto [x, y] : w.cells) {
                blacks += cell[x][y] == 1;
                whites += cell[x][y] == -1;
            }
            if (blacks > 0 && whites == 0) ++p[blacks][2];
            if (whites > 0 && blacks == 0) ++p[whites][0];
        }
        return p;
    }

    Counts counts() const {
        Counts t;
        for (const Window& w : allWindows()) {
            t.windowCount[w.number][2] = stonesIn(w, 1);
            t.windowCount[w.number][0] = stonesIn(w, -1);
        }
        t.patternCount = patterns();
        // The margin row and column 0 and 16 count too: the engine raises them for edge stones.
        for (int x = 0; x <= size + 1; ++x)
            for (int y = 0; y <= size + 1; ++y) t.nearCount[x][y] = neighbours(x, y);
        return t;
    }

    bool holdsFive() const {
        for (const Window& w : allWindows())
            if (stonesIn(w, 1) == 5 || stonesIn(w, -1) == 5) return true;
        return false;
    }

    // The game result after the stone of colour c on (x, y), which stepNum already counts:
    // c for a five through it, 0 when every window is blocked or the board is full, else 2.
    int checkWin(int x, int y, int c) const {
        if (stepNum < 9) return 2;
        for (const Window& w : allWindows()) {
            bool through = false;
            for (const auto cellOfW : w.cells) through |= cellOfW.x == x && cellOfW.y == y;
            if (through && stonesIn(w, c) == 5) return c;
        }
        int open = 0;
        for (const Window& w : allWindows())
            if (stonesIn(w, c) == 0 || stonesIn(w, -c) == 0) ++open;
        if (open == 0) return 0;
        if (stepNum >= lastStep) return 0;
        return 2;
    }
};

enum class Evaluator { A, B };

// The static evaluation from black's side: a weighted sum over the open windows, then a five
// outweighs everything and, at a leaf, a four of the side to move counts as a win to come.
inline Value evaluate(Evaluator who, const Patterns& p, int stepNum, int depth) {
    const auto blacks = [&](int i) { return static_cast<Value>(p[i][2]); };
    const auto whites = [&](int i) { return static_cast<Value>(p[i][0]); };
    const int first = who == Evaluator::A ? 1 : 2;
    const int last = who == Evaluator::A ? 4 : 3;
    std::int32_t s = 0;
    for (int i = first; i <= last; ++i)
        s = static_cast<std::int32_t>(
            std::lrint(s + std::pow(5.0, i) * static_cast<double>(blacks(i) - whites(i))));
    const bool blackToMove = stepNum == 2 * (stepNum / 2);
    if (whites(5) > 0) return s - whites(5) * inf - 5000 - 3125 * whites(4);
    if (blacks(5) > 0) return s + blacks(5) * inf + 5000 + 3125 * blacks(4);
    if (depth != 0) return s;
    if (blackToMove && blacks(4) > 0) return s + win + 5000 + 3125 * blacks(4);
    if (!blackToMove && whites(4) > 0) return s - win - 5000 - 3125 * whites(4);
    return s;
}

struct ScorePair {
    Value own, model;
};

// The two searches on a board of their own, with the game's move tables and player kinds.
class Searcher {
public:
    Board board;
    std::array<int, lastStep + 1> bestX{}, bestY{};
    int blackSide = 0, whiteSide = 0;

    // Negamax without pruning; a node stops at its first winning move, and of equal moves the
    // last in scan order is kept.
    Value plain(Evaluator who, int step, int depth) {
        board.stepNum = step;
        // The node's own position; the candidate stones below are always taken back before the
        // win test reads its fours, so one count serves both.
        const Patterns p = board.patterns();
        const Value e = evaluate(who, p, board.stepNum, depth);
        if (std::abs(e) >= inf || depth == 0 || step == lastStep) return (depth + 1) * e;
        const int sigma = step % 2 == 0 ? 1 : -1;
        Value best = -widest;
        for (int x = 1; x <= size; ++x) {
            for (int y = 1; y <= size; ++y) {
                if (!board.isCandidate(x, y)) continue;
                board.cell[x][y] = sigma;
                const Value v = sigma * plain(who, step + 1, depth - 1);
                board.cell[x][y] = 0;
                if (v >= best) {
                    best = v;
                    bestX[step] = x;
                    bestY[step] = y;
                    if (v >= inf || (p[4][sigma + 1] == 0 && v >= win)) return sigma * v;
                }
            }
        }
        return sigma * best;
    }

    // The knower's own value and a minimax of its opponent's evaluation, carried up together;
    // the opponent's move is predicted by the model, and of equal moves the first is kept.
    ScorePair knowing(int knowerKind, int step, int depth) {
        const Evaluator own = knowerKind == kindAKnowsB ? Evaluator::A : Evaluator::B;
        const Evaluator model = knowerKind == kindAKnowsB ? Evaluator::B : Evaluator::A;
        board.stepNum = step;
        const Patterns p = board.patterns();
        const Value eOwn = evaluate(own, p, board.stepNum, depth);
        const Value eModel = evaluate(model, p, board.stepNum, depth);
        if ((std::abs(eOwn) >= inf && std::abs(eModel) >= inf) || depth == 0 || step == lastStep)
            return {(depth + 1) * eOwn, (depth + 1) * eModel};

        const int c = step % 2 == 0 ? 1 : -1;
        const auto better = [c](Value v, Value than) { return c == 1 ? v > than : v < than; };
        const auto passesWinTest = [&](Value v) {
            if (c == 1) return v >= inf || (p[4][2] == 0 && v >= win);
            return v <= -inf || (p[4][0] == 0 && v <= -win);
        };
        Value bestOwn = c == 1 ? -widest : widest;
        Value bestModel = bestOwn;
        bool ownDone = false, modelDone = false;
        const int kindToMove = c == 1 ? blackSide : whiteSide;
        const int otherKind = c == 1 ? whiteSide : blackSide;
        const bool knowerMoves = kindToMove == knowerKind;
        const bool opponentMoves = otherKind == knowerKind;

        for (int x = 1; x <= size; ++x) {
            for (int y = 1; y <= size; ++y) {
                if (!board.isCandidate(x, y)) continue;
                board.cell[x][y] = c;
                const ScorePair child = knowing(knowerKind, step + 1, depth - 1);
                board.cell[x][y] = 0;
                if (knowerMoves && !ownDone && better(child.own, bestOwn)) {
                    bestOwn = child.own;
                    bestX[step] = x;
                    bestY[step] = y;
                    if (passesWinTest(child.own)) {
                        ownDone = true;
                        if (modelDone) return {bestOwn, bestModel};
                    }
                }
                if (!modelDone && better(child.model, bestModel)) {
                    bestModel = child.model;
                    if (opponentMoves) {
                        bestOwn = child.own;
                        ownDone = true;
                    }
                    if (passesWinTest(child.model)) {
                        modelDone = true;
                        if (ownDone) return {bestOwn, bestModel};
                    }
                }
            }
        }
        return {bestOwn, bestModel};
    }

    struct Choice {
        int x = 0, y = 0;
        Value score = 0, model = 0;
    };

    // One computer move as the game's driver makes it: the side to move searches with its kind,
    // stepNum is restored, and the root's entry of the move tables is the move.
    Choice choose(int kind, int depth) {
        const int saved = board.stepNum;
        bestX[saved] = bestY[saved] = 0;
        Choice choice;
        if (kind == kindA || kind == kindB) {
            choice.score = plain(kind == kindA ? Evaluator::A : Evaluator::B, saved, depth);
        } else {
            const ScorePair pair = knowing(kind, saved, depth);
            choice.score = pair.own;
            choice.model = pair.model;
        }
        board.stepNum = saved;
        choice.x = bestX[saved];
        choice.y = bestY[saved];
        return choice;
    }

    void play(int x, int y, int c) {
        board.cell[x][y] = c;
        ++board.stepNum;
    }
};

}  // namespace tarnwick::reference
