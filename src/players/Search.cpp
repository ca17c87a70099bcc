#include "players/Search.h"

#include <algorithm>
#include <cstdlib>

#include "players/Evaluation.h"

namespace tarnwick {

namespace {

// A terminal node's value: a five counts more the nearer it is to the root.
Score scaled(int depth, Score e) {
    const std::int64_t v = std::int64_t{depth + 1} * e;
    return static_cast<Score>(std::clamp<std::int64_t>(v, -scoreLimit, scoreLimit));
}

// Whether a value, seen by the side to move, ends the scan of its node: a five, or a win to
// come while that side has no four of its own on the board.
bool isWin(Score ownView, bool hasFour) {
    return ownView >= infScore || (!hasFour && ownView >= winScore);
}

bool isBetterFor(int c, Score v, Score best) {
    return c == black ? v > best : v < best;
}

}  // namespace

// A child at depth 0 returns its evaluation at once, so its stone is never placed.
PatternSummary Search::leaf(const PatternSummary& node, int x, int y, int c, int step) {
    ++nodes;
    pos_.stepNum = step + 1;  // as if the leaf had been entered
    return summaryAfter(pos_, node, x, y, c);
}

template <Search::Evaluation Eval>
Score Search::negamax(int step, int depth) {
    if (stopRequested()) return 0;
    ++nodes;
    pos_.stepNum = step;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score e = Eval(summary, step, depth);
    if (std::abs(e) >= infScore || depth == 0 || step == maxStones) return scaled(depth, e);

    const int sigma = sideToMove(step + 1);
    // Every child is lifted again, so the node's own fours stay as they are during the scan.
    const bool hasFour = pos_.patterns(4, sigma) > 0;
    Score best = -scoreLimit;
    for (int x = 1; x <= boardSize; ++x) {
        for (int y = 1; y <= boardSize; ++y) {
            if (!pos_.isCandidate(x, y)) continue;
            Score child;
            if (depth == 1) {
                child = Eval(leaf(summary, x, y, sigma, step), step + 1, 0);
            } else {
                pos_.addStone(x, y, sigma);
                child = negamax<Eval>(step + 1, depth - 1);
                pos_.removeStone(x, y, sigma);
                if (stopped_) return 0;
            }
            const Score v = sigma * child;
            if (v >= best) {  // the last of equal moves wins
                best = v;
                bestX[step] = static_cast<Integer>(x);
                bestY[step] = static_cast<Integer>(y);
                if (isWin(v, hasFour)) return sigma * v;
            }
        }
    }
    return sigma * best;
}

template <Search::Evaluation Own, Search::Evaluation Model>
ScorePair Search::knowing(int step, int depth) {
    if (stopRequested()) return {0, 0};
    ++nodes;
    pos_.stepNum = step;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score eOwn = Own(summary, step, depth);
    const Score eModel = Model(summary, step, depth);
    if ((std::abs(eOwn) >= infScore && std::abs(eModel) >= infScore) || depth == 0 ||
        step == maxStones) {
        return {scaled(depth, eOwn), scaled(depth, eModel)};
    }

    const int c = sideToMove(step + 1);
    Score bestOwn = c == black ? -scoreLimit : scoreLimit;
    Score bestModel = bestOwn;
    bool ownDone = false, modelDone = false;
    const bool knowerMoves = c == black ? knower_.black : knower_.white;
    const bool opponentMoves = c == black ? knower_.white : knower_.black;
    const bool hasFour = pos_.patterns(4, c) > 0;
    for (int x = 1; x <= boardSize; ++x) {
        for (int y = 1; y <= boardSize; ++y) {
            if (!pos_.isCandidate(x, y)) continue;
            ScorePair child;
            if (depth == 1) {
                const PatternSummary after = leaf(summary, x, y, c, step);
                child = {Own(after, step + 1, 0), Model(after, step + 1, 0)};
            } else {
                pos_.addStone(x, y, c);
                child = knowing<Own, Model>(step + 1, depth - 1);
                pos_.removeStone(x, y, c);
                if (stopped_) return {0, 0};
            }
            // The knower chooses by its own value; of equal moves the first stays.
            if (knowerMoves && !ownDone && isBetterFor(c, child.ownScore, bestOwn)) {
                bestOwn = child.ownScore;
                bestX[step] = static_cast<Integer>(x);
                bestY[step] = static_cast<Integer>(y);
                if (isWin(c * child.ownScore, hasFour)) {
                    ownDone = true;
                    if (modelDone) return {bestOwn, bestModel};
                }
            }
            // The model predicts the opponent; the knower's value follows that prediction.
            if (!modelDone && isBetterFor(c, child.modelScore, bestModel)) {
                bestModel = child.modelScore;
                if (opponentMoves) {
                    bestOwn = child.ownScore;
                    ownDone = true;
                }
                if (isWin(c * child.modelScore, hasFour)) {
                    modelDone = true;
                    if (ownDone) return {bestOwn, bestModel};
                }
            }
        }
    }
    return {bestOwn, bestModel};
}

Score Search::searchA(int step, int depth) {
    stopped_ = false;
    return negamax<evaluateA>(step, depth);
}
Score Search::searchB(int step, int depth) {
    stopped_ = false;
    return negamax<evaluateB>(step, depth);
}

ScorePair Search::searchAKnowsB(int step, int depth, KnowerSides knower) {
    knower_ = knower;
    stopped_ = false;
    return knowing<evaluateA, evaluateB>(step, depth);
}

ScorePair Search::searchBKnowsA(int step, int depth, KnowerSides knower) {
    knower_ = knower;
    stopped_ = false;
    return knowing<evaluateB, evaluateA>(step, depth);
}

}  // namespace tarnwick
