#include "players/Search.h"

#include <array>
#include <cassert>
#include <cstdlib>

namespace tarnwick {

namespace {

// Where a node stops without looking at its children: no depth left, a full board, or a five
// on the board by the node's evaluation and, for a knowing player's tree, by its partner's too.
template <Evaluation Value, Evaluation Partner>
bool isTerminal(const PatternSummary& summary, Score e, int step, int depth) {
    if (depth == 0 || step == maxStones) return true;
    if (std::abs(e) < infScore) return false;
    return Partner == Value || std::abs(Partner(summary, step, depth)) >= infScore;
}

}  // namespace

MoveChoice Search::choose(PlayerKind kind, int depth, KnowerSides knower) {
    assert(depth >= 0);
    stopped_ = false;
    killers_ = {};
    const int step = pos_.stepNum;
    [[maybe_unused]] const bool knowerToMove = step % 2 == 0 ? knower.black : knower.white;
    switch (kind) {
        case PlayerKind::computerA:
            return plainRoot<evaluateA>(step, depth);
        case PlayerKind::computerB:
            return plainRoot<evaluateB>(step, depth);
        case PlayerKind::aKnowsB:
            assert(knowerToMove && !(knower.black && knower.white));
            return knowingRoot<evaluateA, evaluateB>(step, depth);
        case PlayerKind::bKnowsA:
            assert(knowerToMove && !(knower.black && knower.white));
            return knowingRoot<evaluateB, evaluateA>(step, depth);
        case PlayerKind::user:
            break;
    }
    return {};
}

// The root keeps the last of equal moves.
template <Evaluation Value>
MoveChoice Search::plainRoot(int step, int depth) {
    ++nodes;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score e = Value(summary, step, depth);
    if (isTerminal<Value, Value>(summary, e, step, depth)) return {0, 0, terminalValue(depth, e)};
    const int side = sideToMove(step + 1);
    CandidateList list(pos_);
    if (depth > 1) orderByLeafValue<Value>(list, summary, side, step);
    const auto child = [&](const Candidate& c, Bound alpha, Bound beta) -> Score {
        if (depth == 1) {
            ++nodes;
            return side * Value(summaryAfter(pos_, summary, c.x, c.y, side), step + 1, 0);
        }
        pos_.addStone(c.x, c.y, side);
        const Score v = -alphaBeta<Value, Value>(step + 1, depth - 1, -beta, -alpha);
        pos_.removeStone(c.x, c.y, side);
        return v;
    };
    const Choice choice = bestChild(list, thresholdFor(side), Ties::keepLast, child);
    if (choice.scan < 0) return {0, 0, side * -scoreLimit};
    const Candidate& chosen = list.inScanOrder(choice.scan);
    return {chosen.x, chosen.y, side * choice.value};
}

// The knower chooses by its own value and keeps the first of equal moves; the model value is
// a search of its own.
template <Evaluation Own, Evaluation Model>
MoveChoice Search::knowingRoot(int step, int depth) {
    ++nodes;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score eOwn = Own(summary, step, depth);
    if (isTerminal<Own, Model>(summary, eOwn, step, depth))
        return {0, 0, terminalValue(depth, eOwn),
                terminalValue(depth, Model(summary, step, depth))};
    const int knower = sideToMove(step + 1);
    CandidateList list(pos_);
    if (list.empty()) return {0, 0, knower * -scoreLimit, knower * -scoreLimit};
    const Score model = knower * alphaBeta<Model, Own>(step, depth, -unbounded, unbounded);
    if (depth > 1) orderByLeafValue<Own>(list, summary, knower, step);
    const auto child = [&](const Candidate& c, Bound alpha, Bound beta) -> Score {
        if (depth == 1) {
            ++nodes;
            return knower * Own(summaryAfter(pos_, summary, c.x, c.y, knower), step + 1, 0);
        }
        pos_.addStone(c.x, c.y, knower);
        const Score v = opponentNode<Own, Model>(step + 1, depth - 1, alpha, beta);
        pos_.removeStone(c.x, c.y, knower);
        return v;
    };
    const Choice choice = bestChild(list, thresholdFor(knower), Ties::keepFirst, child);
    if (choice.scan < 0) return {};  // stopped
    const Candidate& chosen = list.inScanOrder(choice.scan);
    return {chosen.x, chosen.y, knower * choice.value, model};
}

// The value of the node for its side to move, by Value; a knowing player's model tree stops
// only where both evaluations see a five (Partner is the other evaluation).
template <Evaluation Value, Evaluation Partner>
Score Search::alphaBeta(int step, int depth, Bound alpha, Bound beta) {
    if (stopRequested()) return 0;
    ++nodes;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score e = Value(summary, step, depth);
    const int side = sideToMove(step + 1);
    if (isTerminal<Value, Partner>(summary, e, step, depth)) return side * terminalValue(depth, e);
    const Score threshold = thresholdFor(side);
    CandidateList list(pos_);
    if (depth == 1) return bestLeaf<Value>(list, summary, side, step, threshold, beta);
    const auto order = [&] { orderByLeafValue<Value>(list, summary, side, step); };
    const auto child = [&](const Candidate& c, Bound a, Bound b) {
        pos_.addStone(c.x, c.y, side);
        const Score v = -alphaBeta<Value, Partner>(step + 1, depth - 1, -b, -a);
        pos_.removeStone(c.x, c.y, side);
        return v;
    };
    return thresholdValue(list, step, threshold, alpha, beta, order, child);
}

// The knower's own value where it is to move, from the knower's side.
template <Evaluation Own, Evaluation Model>
Score Search::knowerNode(int step, int depth, Bound alpha, Bound beta) {
    if (stopRequested()) return 0;
    ++nodes;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score eOwn = Own(summary, step, depth);
    const int knower = sideToMove(step + 1);
    if (isTerminal<Own, Model>(summary, eOwn, step, depth))
        return knower * terminalValue(depth, eOwn);
    const Score threshold = thresholdFor(knower);
    CandidateList list(pos_);
    if (depth == 1) return bestLeaf<Own>(list, summary, knower, step, threshold, beta);
    const auto order = [&] { orderByLeafValue<Own>(list, summary, knower, step); };
    const auto child = [&](const Candidate& c, Bound a, Bound b) {
        pos_.addStone(c.x, c.y, knower);
        const Score v = opponentNode<Own, Model>(step + 1, depth - 1, a, b);
        pos_.removeStone(c.x, c.y, knower);
        return v;
    };
    return thresholdValue(list, step, threshold, alpha, beta, order, child);
}

// The knower's own value where the opponent is to move, from the knower's side: the value of
// the predicted reply, so the window passes through unchanged.
template <Evaluation Own, Evaluation Model>
Score Search::opponentNode(int step, int depth, Bound alpha, Bound beta) {
    if (stopRequested()) return 0;
    ++nodes;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score eOwn = Own(summary, step, depth);
    const int opponent = sideToMove(step + 1);
    if (isTerminal<Own, Model>(summary, eOwn, step, depth))
        return -opponent * terminalValue(depth, eOwn);
    const Cell reply = predictedReply<Own, Model>(step, depth, summary);
    if (stopped_) return 0;
    if (depth == 1)
        return -opponent *
               Own(summaryAfter(pos_, summary, reply.x, reply.y, opponent), step + 1, 0);
    pos_.addStone(reply.x, reply.y, opponent);
    const Score v = knowerNode<Own, Model>(step + 1, depth - 1, alpha, beta);
    pos_.removeStone(reply.x, reply.y, opponent);
    return v;
}

// The opponent's reply that the model predicts: the first in scan order with the best model
// value.
template <Evaluation Own, Evaluation Model>
Cell Search::predictedReply(int step, int depth, const PatternSummary& summary) {
    const int side = sideToMove(step + 1);
    CandidateList list(pos_);
    if (depth > 1) orderByLeafValue<Model>(list, summary, side, step);
    const auto child = [&](const Candidate& c, Bound alpha, Bound beta) -> Score {
        if (depth == 1) {
            ++nodes;
            return side * Model(summaryAfter(pos_, summary, c.x, c.y, side), step + 1, 0);
        }
        pos_.addStone(c.x, c.y, side);
        const Score v = -alphaBeta<Model, Own>(step + 1, depth - 1, -beta, -alpha);
        pos_.removeStone(c.x, c.y, side);
        return v;
    };
    const Choice choice = bestChild(list, thresholdFor(side), Ties::keepFirst, child);
    if (choice.scan < 0) return {};  // stopped
    const Candidate& chosen = list.inScanOrder(choice.scan);
    return {chosen.x, chosen.y};
}

// A node's value within the window (alpha, beta), for the side to move: the first child in
// scan order that reaches the threshold, else the best child. The child that settled a node of
// the same step last is tried first, then the others in the order that order() gives. A child's
// window never rises above threshold - 1 at its lower end, so that its answer always tells
// whether it reaches the threshold. Once one does, the node's value is known to be at least the
// threshold, and the untried children before it in scan order are asked in turn. Outside the
// window the result is a bound: at most alpha, or at least beta.
template <typename OrderChildren, typename ChildValue>
Score Search::thresholdValue(CandidateList& list, int step, Score threshold, Bound alpha,
                             Bound beta, OrderChildren&& order, ChildValue&& child) {
    std::array<bool, maxStones> tried{};
    Score best = -scoreLimit;
    Score result = 0;
    // Whether child c settles the node's value, which then is in result.
    const auto settles = [&](const Candidate& c) {
        const Bound lower = std::min<Bound>(std::max<Bound>(alpha, best), threshold - 1);
        const Score v = child(c, lower, beta);
        tried[c.scan] = true;
        if (stopped_) {
            result = 0;
            return true;
        }
        if (v < threshold && v < beta) {
            best = std::max(best, v);
            return false;
        }
        killers_[step] = {c.x, c.y};
        result = v;
        if (v < threshold) return true;                          // v >= beta
        if (beta <= threshold) return result = threshold, true;  // it fails high, whoever decides
        for (int j = 0; j < c.scan; ++j) {
            if (tried[j]) continue;
            const Score earlier = child(list.inScanOrder(j), threshold - 1, beta);
            if (stopped_ || earlier >= threshold) return result = stopped_ ? 0 : earlier, true;
        }
        return true;
    };
    const int killer = list.scanIndexOf(killers_[step]);
    if (killer >= 0 && settles(list.inScanOrder(killer))) return result;
    order();
    for (int i = 0; i < list.size(); ++i) {
        const Candidate& c = list.tried(i);
        if (!tried[c.scan] && settles(c)) return result;
    }
    return best;
}

// The child a root chooses and its exact value: the first child in scan order that reaches the
// threshold, else the best child, of equal ones the last or the first in scan order. A child
// tried after the best so far needs to beat it only where a tie would replace the best.
template <typename ChildValue>
Search::Choice Search::bestChild(const CandidateList& list, Score threshold, Ties ties,
                                 ChildValue&& child) {
    std::array<bool, maxStones> tried{};
    Choice best;
    for (int i = 0; i < list.size(); ++i) {
        const Candidate& c = list.tried(i);
        Bound lower = -unbounded;
        if (best.scan >= 0) {
            const bool tieReplaces =
                ties == Ties::keepLast ? c.scan > best.scan : c.scan < best.scan;
            lower = tieReplaces ? Bound{best.value} - 1 : Bound{best.value};
        }
        const Score v = child(c, lower, unbounded);
        if (stopped_) return {};
        if (v >= threshold) {
            for (int j = 0; j < c.scan; ++j) {
                if (tried[j]) continue;
                const Score earlier = child(list.inScanOrder(j), threshold - 1, unbounded);
                if (stopped_) return {};
                if (earlier >= threshold) return {j, earlier};
            }
            return {c.scan, v};
        }
        if (v > lower) best = {c.scan, v};
        tried[c.scan] = true;
    }
    return best;
}

// A node one ply above the leaves: its children are scored without placing their stones, in
// scan order, so the first to reach the threshold is found without asking again. The leaf that
// cut off a node of the same step last is scored first: where it cuts off again, no scan is
// needed.
template <Evaluation Value>
Score Search::bestLeaf(const CandidateList& list, const PatternSummary& summary, int side, int step,
                       Score threshold, Bound beta) {
    const auto value = [&](const Candidate& c) {
        ++nodes;
        return side * Value(summaryAfter(pos_, summary, c.x, c.y, side), step + 1, 0);
    };
    if (const int killer = list.scanIndexOf(killers_[step]); killer >= 0) {
        const Score v = value(list.inScanOrder(killer));
        if (v >= beta && v < threshold) return v;
        if (v >= threshold && beta <= threshold) return threshold;
    }
    Score best = -scoreLimit;
    for (int i = 0; i < list.size(); ++i) {
        const Candidate& c = list.inScanOrder(i);
        const Score v = value(c);
        if (v >= threshold || v >= beta) {
            killers_[step] = {c.x, c.y};
            return v;
        }
        best = std::max(best, v);
    }
    return best;
}

// Moves that score best at once are tried first: they make fives and fours, and block the
// other side's.
template <Evaluation Value>
void Search::orderByLeafValue(CandidateList& list, const PatternSummary& summary, int side,
                              int step) {
    list.orderBy([&](const Candidate& c) {
        return side * Value(summaryAfter(pos_, summary, c.x, c.y, side), step + 1, 0);
    });
}

}  // namespace tarnwick
