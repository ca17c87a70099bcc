#include "players/ReferenceSearch.h"

#include <algorithm>
#include <cstdlib>

#include "players/Evaluation.h"

namespace tarnwick {

namespace {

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
PatternSummary ReferenceSearch::leaf(const PatternSummary& node, int x, int y, int c, int step) {
    ++nodes;
    pos_.stepNum = step + 1;  // as if the leaf had been entered
    return summaryAfter(pos_, node, x, y, c);
}

template <Evaluation Eval>
Score ReferenceSearch::negamax(int step, int depth) {
    ++nodes;
    pos_.stepNum = step;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score e = Eval(summary, step, depth);
    if (std::abs(e) >= infScore || depth == 0 || step == maxStones) return terminalValue(depth, e);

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
            }
            const Score v = sigma * child;
            if (v >= best) {  // the last of equal moves wins
                best = v;
                bestX[step] = static_cast<std::int16_t>(x);
                bestY[step] = static_cast<std::int16_t>(y);
                if (isWin(v, hasFour)) return sigma * v;
            }
        }
    }
    return sigma * best;
}

template <Evaluation Own, Evaluation Model>
ScorePair ReferenceSearch::knowing(int step, int depth) {
    ++nodes;
    pos_.stepNum = step;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score eOwn = Own(summary, step, depth);
    const Score eModel = Model(summary, step, depth);
    if ((std::abs(eOwn) >= infScore && std::abs(eModel) >= infScore) || depth == 0 ||
        step == maxStones) {
        return {terminalValue(depth, eOwn), terminalValue(depth, eModel)};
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
            }
            // The knower chooses by its own value; of equal moves the first stays.
            if (knowerMoves && !ownDone && isBetterFor(c, child.ownScore, bestOwn)) {
                bestOwn = child.ownScore;
                bestX[step] = static_cast<std::int16_t>(x);
                bestY[step] = static_cast<std::int16_t>(y);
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

Score ReferenceSearch::searchA(int step, int depth) {
    return negamax<evaluateA>(step, depth);
}
Score ReferenceSearch::searchB(int step, int depth) {
    return negamax<evaluateB>(step, depth);
}

ScorePair ReferenceSearch::searchAKnowsB(int step, int depth, KnowerSides knower) {
    knower_ = knower;
    return knowing<evaluateA, evaluateB>(step, depth);
}

ScorePair ReferenceSearch::searchBKnowsA(int step, int depth, KnowerSides knower) {
    knower_ = knower;
    return knowing<evaluateB, evaluateA>(step, depth);
}

}  // namespace tarnwick
