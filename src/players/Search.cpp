#include "players/Search.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdlib>

#include "players/ReplySpread.h"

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

// The threshold of a node whose side to move has the given number of fours.
Score thresholdWith(int fours) {
    return fours > 0 ? infScore : winScore;
}

// No base sum exceeds it: a window weighs at most the 625 of a four.
constexpr Score mostBase = windowTotal * 625;

}  // namespace

MoveChoice Search::choose(PlayerKind kind, int depth, KnowerSides knower) {
    assert(depth >= 0);
    stopped_ = false;
    if (stopRequested()) return {};
    killers_ = {};
    predicted_ = {};
    replies_.reset(pos_, depth);
    lines_.reset(pos_);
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

// ---------------------------------------------------------------------------------------------
// The roots.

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
    const LeafParent parent{step, side, summary, list};
    const auto child = [&](const Candidate& c, Bound alpha, Bound beta) -> Score {
        if (depth == 1) return leafValue<Value>(summary, {c.x, c.y}, side, step + 1);
        if (depth == 2) return leafChildValue<Value, Value>(parent, c, alpha);
        return searchChild<Value, Value>(parent, c, depth, alpha, beta);
    };
    const Choice choice = bestChild(list, thresholdFor(side), Ties::keepLast, child,
                                    reachTest(parent, depth, thresholdFor(side)));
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
    if (depth > 1) orderByLeafValue<Own>(list, summary, knower, step);
    const LeafParent parent{step, knower, summary, list};
    // The children's model values, from the opponent's side, as their own values are searched;
    // or a lower bound of them.
    std::array<Score, maxStones> models;
    std::array<ModelKnown, maxStones> modelKnown{};
    OwnLeaves ownLeaves;
    // Three plies above the leaves, Computer B's knower bounds each prediction by its second
    // stones, which costs little once the move stands. For Computer A's knower that bound
    // settles too few moves to pay; its wider gap costs about as much to rank as a few
    // predictions, and most roots predict only a few of their moves: those that predict many
    // use it.
    std::optional<SecondStoneGap> stoneGap;
    std::optional<KnowerGap> gap;
    constexpr int predictionsBeforeGap = 16;
    int predicted = 0;  // the moves whose replies were predicted
    const auto child = [&](const Candidate& c, Bound alpha, Bound beta) -> Score {
        Score& model = models[c.scan];
        const std::optional<EndingFive> five =
            depth >= 3 ? endingFiveBelow(parent, {c.x, c.y}) : std::nullopt;
        if (five && depth <= 5)
            if (const auto lost = lostToFive<Own, Model>(parent, {c.x, c.y}, depth, *five)) {
                model = lost->model;
                modelKnown[c.scan] = ModelKnown::exactly;
                return lost->own;
            }
        if (depth == 3 && alpha >= mostBase && noFiveBelow(parent, {c.x, c.y})) return mostBase;
        if (five && depth >= 4)
            if (const auto bound = lostToFour(depth, alpha)) {
                model = infScore;
                modelKnown[c.scan] = ModelKnown::atLeast;
                return *bound;
            }
        if (depth == 3)
            if (const auto bound = ownBoundTwoBelow<Own>(parent, {c.x, c.y}, ownLeaves, alpha))
                return *bound;
        std::optional<GapCeiling> ceiling;
        if (depth == 4 || depth == 5)
            if (const auto bound =
                    boundByModel<Own, Model>(parent, c, depth, alpha, gap, model, ceiling)) {
                modelKnown[c.scan] = ModelKnown::atLeast;
                return *bound;
            }
        modelKnown[c.scan] = ModelKnown::exactly;
        if (depth == 1) {
            const PatternSummary leaf = summary + replies_.change(knower, {c.x, c.y});
            model = -knower * Model(leaf, step + 1, 0);
            return leafValue<Own>(summary, {c.x, c.y}, knower, step + 1);
        }
        if (depth == 2) return predictedLeafValue<Own, Model>(parent, c, model);
        if (depth == 3 && Own == static_cast<Evaluation>(evaluateB))
            ceiling = secondStoneCeiling<Own>(parent, c, alpha, stoneGap);
        else if (depth == 3 && ++predicted > predictionsBeforeGap)
            ceiling = gapCeiling<Own>(parent, c, alpha, gap);
        std::optional<PassedReplies> passed;
        if (passesOverReplies<Own>(depth) && alpha > -unbounded && step + depth <= maxStones)
            passed.emplace(alpha);
        const Score v =
            opponentChild<Own, Model>(parent, c, depth, alpha, beta, model,
                                      ceiling ? &*ceiling : nullptr, passed ? &*passed : nullptr);
        if ((ceiling && ceiling->reached) || (passed && passed->settled))
            modelKnown[c.scan] = ModelKnown::atLeast;
        return v;
    };
    const Choice choice = bestChild(list, thresholdFor(knower), Ties::keepFirst, child,
                                    reachTest(parent, depth, thresholdFor(knower)));
    if (choice.scan < 0) return {};  // stopped
    const Candidate& chosen = list.inScanOrder(choice.scan);
    return {chosen.x, chosen.y, knower * choice.value,
            knower * rootModel<Own, Model>(parent, depth, models, modelKnown)};
}

// The knower's move at a root depth plies above the leaves, from the knower's side, where it
// leaves the opponent a five that ends the game (endingFiveBelow): its own value is at most the
// bound returned, where that is at most alpha. Where the base sums do not outweigh the bonus of the
// opponent's five, the five ends the game by both evaluations and reaches the threshold of its node
// by the model, so the predicted reply reaches it too, and the model value below the move is at
// most -infScore. Where the model value of a knower's node lies that low, no child reaches its
// threshold and the model value is their maximum; at every leaf and terminal node the own value
// exceeds the model value by the difference of the base sums, times the terminal factor, at most
// depth + 1. So the own value below the move, found from the same children and the same
// predictions, lies at most (depth + 1) * mostBase above -infScore: far below any move that does
// not lose.
std::optional<Score> Search::lostToFour(int depth, Bound alpha) {
    const Score most = -infScore + (depth + 1) * mostBase;
    if (most > alpha) return {};
    return most;
}

// Where the knower's move `moved` leaves the opponent a four, and no five stands: the
// opponent's first five-maker in scan order and the summary once its five stands too, where
// that five ends the game by both evaluations. The knower's stone makes no five of the
// opponent's, and blocks one only on its cell.
std::optional<Search::EndingFive> Search::endingFiveBelow(const LeafParent& parent,
                                                          Cell moved) const {
    if (parent.step + 1 >= maxStones) return {};
    const PatternSummary after = parent.summary + replies_.change(parent.side, moved);
    if (after.fives != 0 || foursOf(after, -parent.side) == 0) return {};
    const int opponent = -parent.side;
    for (int i = 0; i < parent.list.size(); ++i) {
        const Cell cell{parent.list.inScanOrder(i).x, parent.list.inScanOrder(i).y};
        if (cell == moved || replies_.change(opponent, cell).fives == 0) continue;
        const PatternSummary five =
            after + replies_.changeAfter(pos_, moved, parent.side, opponent, cell);
        const int fiveStep = parent.step + 2;
        // The depth of the five's node matters only at a leaf, which it is not.
        const bool ends = opponent * evaluateA(five, fiveStep, 1) >= infScore &&
                          opponent * evaluateB(five, fiveStep, 1) >= infScore;
        return ends ? std::optional(EndingFive{cell, five}) : std::nullopt;
    }
    return {};
}

// Whether no leaf below the knower's move `moved`, three plies above the leaves, can hold a five,
// so that its own value is at most the largest base sum: where after the move no five stands,
// the opponent has no four, and the knower's fours all wait on one empty cell, made by none of
// its stones below. Then no reply makes five; a reply elsewhere than on that cell leaves the
// knower a five at one of the leaves, which is worse for the opponent by either evaluation than
// every leaf below the block: the model predicts the block. At the leaves the opponent is to
// move, so the knower's fours count nothing more.
bool Search::noFiveBelow(const LeafParent& parent, Cell moved) const {
    if (parent.step + 3 > maxStones) return false;
    const int knower = parent.side;
    const PatternSummary after = parent.summary + replies_.change(knower, moved);
    if (after.fives != 0 || foursOf(after, -knower) != 0) return false;
    if (foursOf(after, knower) == 0) return true;
    // A four that the move makes adds a five-maker that no list of the node holds.
    if (foursOf(after, knower) != foursOf(parent.summary, knower)) return false;
    return fiveCellsOf(parent.list, knower, {}).count <= 1;
}

// The knower's move `moved`, three to five plies above the leaves, where it leaves the opponent
// the five that ends the game (endingFiveBelow) and the model predicts it: its exact own value,
// from the knower's side, and its model value, from the opponent's. Where the opponent has a
// four, only a reply whose value reaches infScore can come before its first five in scan order.
// Two plies above the leaves, only a five does. Deeper, a reply does only where the knower
// cannot block all the opponent's fours at once, and where the opponent's fours all wait on the
// five's cell, blocking it leaves nothing of the kind: the knower's block holds off every five of
// the opponent's until the leaves, which are the knower's stones. So a reply before the five
// reaches infScore only by making a four that waits on another cell.
template <Evaluation Own, Evaluation Model>
std::optional<Search::FiveBelow> Search::lostToFive(const LeafParent& parent, Cell moved, int depth,
                                                    const EndingFive& five) {
    assert(depth >= 3 && depth <= 5);
    if (parent.step + depth > maxStones) return {};
    if (depth > 3 && !fiveComesFirst(parent, moved, five.cell)) return {};
    nodes += 2;
    const int fiveStep = parent.step + 2;
    const int left = depth - 2;
    return FiveBelow{parent.side * terminalValue(left, Own(five.after, fiveStep, left)),
                     -parent.side * terminalValue(left, Model(five.after, fiveStep, left))};
}

// For lostToFive: whether the five-maker `five` is the opponent's only one once the knower's
// move `moved` stands, and no stone of the opponent's on a candidate before it in scan order
// makes a four that waits on another cell.
bool Search::fiveComesFirst(const LeafParent& parent, Cell moved, Cell five) const {
    const int opponent = -parent.side;
    if (fiveCellsOf(parent.list, opponent, moved).count != 1) return false;
    return !anyReplyBefore(parent, moved, five,
                           [&](Cell cell) { return makesFourBeside(cell, opponent, moved, five); });
}

// The cells of the list but `except` where a stone of colour c makes five: how many, counted up
// to two, and the first in scan order.
Search::FiveCells Search::fiveCellsOf(const CandidateList& list, int c, Cell except) const {
    FiveCells cells;
    for (int i = 0; i < list.size() && cells.count < 2; ++i) {
        const Cell cell{list.inScanOrder(i).x, list.inScanOrder(i).y};
        if (cell == except || replies_.change(c, cell).fives == 0) continue;
        if (cells.count++ == 0) cells.first = cell;
    }
    return cells;
}

// The knower's child `move` of the root, four or five plies above the leaves, from the knower's
// side, where its model value alone shows that its own value is at most alpha. Below a knower's
// move whose model value stays under winScore, the own value is never above the model value by
// more than the gap's bound: at the opponent's nodes both come from the predicted reply, and at
// the knower's nodes the model value, reaching no threshold, is the best of the children's,
// while the own value is at most the best of theirs. So a model value at most alpha - gap
// settles the move without its predictions. Sets model to the lower bound of the model value,
// from the opponent's side, that the replies tried found. Where they find too little, or where
// the prediction passes over replies and no reply is tried first, the same bound may still
// settle the move from a later reply of its prediction: ceiling is set for it.
// Four plies above the leaves the gap leaves out the leaves where the knower has a four, which
// its one stone below the move made. Two fours with different empty cells would bring the
// model value below the move to winScore, which the bound excludes; a single one the model's
// last reply blocks, unless the opponent has a four of its own, whose five then leaves the
// knower's own value far below any bound. A window of needed that stays within winScore keeps
// alpha far above the own values of the leaves that the gap leaves out.
template <Evaluation Own, Evaluation Model>
std::optional<Score> Search::boundByModel(const LeafParent& parent, const Candidate& move,
                                          int depth, Bound alpha, std::optional<KnowerGap>& gap,
                                          Score& model, std::optional<GapCeiling>& ceiling) {
    const Cell moved{move.x, move.y};
    const std::optional<Score> most = gapBelow<Own>(parent, moved, depth, alpha, gap);
    if (!most) return {};
    // What the opponent's model value must reach: no four stands after the move, so its
    // threshold is winScore.
    const Bound needed = *most - alpha;
    if (needed > winScore || needed <= -winScore) return {};
    // Where the prediction passes over replies, that costs less than the refutation's searches.
    Score found = -scoreLimit;
    if (!passesOverReplies<Own>(depth)) {
        const PatternSummary after = parent.summary + replies_.change(parent.side, moved);
        found = modelRefutation<Own, Model>(parent, moved, after, depth, needed);
        if (stopped_) return 0;
    }
    if (found < needed) {
        ceiling = GapCeiling{*most, alpha};
        return {};
    }
    // A reply that reaches the threshold gives way to the first one in scan order that does.
    model = std::min(found, winScore);
    return -model + *most;
}

// The gap's bound below the knower's move `moved` at a root depth plies above the leaves,
// built when first asked; empty where the gap gives none, where no window bounds the move from
// below, or where the board fills up before the leaves, whose terminal values would weigh the
// difference more.
template <Evaluation Own>
std::optional<Score> Search::gapBelow(const LeafParent& parent, Cell moved, int depth, Bound alpha,
                                      std::optional<KnowerGap>& gap) {
    if (alpha <= -unbounded || parent.step + depth > maxStones) return {};
    const int knower = parent.side;
    if (!gap) gap.emplace(pos_, knower, Own == static_cast<Evaluation>(evaluateA), depth);
    return gap->below(parent.summary + replies_.change(knower, moved), moved);
}

// The gap's ceiling for the knower's child `move` of a root three plies above the leaves.
template <Evaluation Own>
std::optional<Search::GapCeiling> Search::gapCeiling(const LeafParent& parent,
                                                     const Candidate& move, Bound alpha,
                                                     std::optional<KnowerGap>& gap) {
    // The gap leaves out the leaves below a four of the opponent's that the knower cannot
    // block, which score below -winScore + mostBase: a move there loses.
    if (alpha < mostBase - winScore) return {};
    const std::optional<Score> most = gapBelow<Own>(parent, {move.x, move.y}, 3, alpha, gap);
    if (!most) return {};
    return GapCeiling{*most, alpha};
}

// The same from the second stones that could lift the own value above alpha (SecondStoneGap),
// found when the prediction first asks.
template <Evaluation Own>
std::optional<Search::GapCeiling> Search::secondStoneCeiling(const LeafParent& parent,
                                                             const Candidate& move, Bound alpha,
                                                             std::optional<SecondStoneGap>& gap) {
    // The gap leaves out the leaves where the opponent wins, below -winScore + mostBase.
    if (alpha < mostBase - winScore || parent.step + 3 > maxStones) return {};
    const int knower = parent.side;
    if (!gap)
        gap.emplace(pos_, replies_, lines_, parent.list, knower,
                    Own == static_cast<Evaluation>(evaluateA));
    const Cell moved{move.x, move.y};
    GapCeiling ceiling{scoreLimit, alpha};
    ceiling.stones =
        GapCeiling::SecondStones{&*gap, parent.summary + replies_.change(knower, moved), moved};
    return ceiling;
}

// The best model value, from the opponent's side, of the few replies to the root's move `moved`
// most likely to reach needed, searched with a null window there: the reply the model predicted
// last at that step, the model's killer there, the reply that scores best at once. After is the
// root's summary with the move. Tried alone, they cost little more than the search that shows
// the opponent's model value to reach needed, where it does; a full search to show that it does
// not would cost more than it saves.
template <Evaluation Own, Evaluation Model>
Score Search::modelRefutation(const LeafParent& parent, Cell moved, const PatternSummary& after,
                              int depth, Bound needed) {
    const int knower = parent.side;
    const int step = parent.step + 1;
    place(moved, knower);
    ++nodes;
    CandidateList list(parent.list, pos_, moved);
    const LeafParent node{step, -knower, after, list};
    constexpr int most = 2;
    std::array<int, most> chosen{};
    int count = 0;
    const auto choose = [&](int scan) {
        if (scan < 0 || count == most ||
            std::find(chosen.begin(), chosen.begin() + count, scan) != chosen.begin() + count)
            return;
        chosen[count++] = scan;
    };
    choose(list.scanIndexOf(predictedFor<Model>(step)));
    choose(list.scanIndexOf(killerFor<Model>(step)));
    if (count < most) {
        bestLeafFirst<Model>(list, after, -knower, step);
        choose(list.tried(0).scan);
    }
    Score found = -scoreLimit;
    for (int i = 0; i < count && found < needed && !stopped_; ++i)
        found = std::max(found, searchChild<Model, Own>(node, list.inScanOrder(chosen[i]),
                                                        depth - 1, needed - 1, needed));
    lift(moved, knower);
    return found;
}

// The model value of the knower's root, from the knower's side: the first child in scan order
// that reaches the threshold, else the best, from the children's model values that the search
// of the own values met, and searches of the others where they may count. Below the
// threshold, a child searched needs only to beat the best of the known values, wherever in
// scan order that stands. A child whose model value is only bounded from above, below
// winScore, reaches no threshold: it counts only where the bound is above the best of the
// others.
template <Evaluation Own, Evaluation Model>
Score Search::rootModel(const LeafParent& parent, int depth,
                        const std::array<Score, maxStones>& models,
                        const std::array<ModelKnown, maxStones>& known) {
    const Score threshold = thresholdFor(parent.side);
    Score bestKnown = -scoreLimit;
    for (int i = 0; i < parent.list.size(); ++i)
        if (known[i] == ModelKnown::exactly) bestKnown = std::max(bestKnown, -models[i]);
    Score best = -scoreLimit;
    const auto search = [&](int i, Bound lower) {
        return searchChild<Model, Own>(parent, parent.list.inScanOrder(i), depth, lower, unbounded);
    };
    // Three plies above the leaves, the bound of the knower's best two stones in a row holds
    // for every leaf below a child, by the model's evaluation as well as by its own.
    OwnLeaves modelLeaves;
    const auto boundedBelow = [&](int i, Bound lower) {
        const Candidate& c = parent.list.inScanOrder(i);
        return depth == 3 && lower > -scoreLimit &&
               ownBoundTwoBelow<Model>(parent, {c.x, c.y}, modelLeaves, lower).has_value();
    };
    for (int i = 0; i < parent.list.size(); ++i) {
        if (known[i] == ModelKnown::atLeast) continue;
        const Bound lower = std::min(std::max(best, bestKnown), threshold - 1);
        if (known[i] != ModelKnown::exactly && boundedBelow(i, lower)) continue;
        const Score v = known[i] == ModelKnown::exactly ? -models[i] : search(i, lower);
        if (stopped_) return 0;
        if (v >= threshold) return v;
        best = std::max(best, v);
    }
    for (int i = 0; i < parent.list.size(); ++i) {
        if (known[i] != ModelKnown::atLeast || -models[i] <= best) continue;
        best = std::max(best, search(i, best));
        if (stopped_) return 0;
    }
    return best;
}

// ---------------------------------------------------------------------------------------------
// Inner nodes.

// The value of the node for its side to move, by Value; a knowing player's model tree stops
// only where both evaluations see a five (Partner is the other evaluation).
template <Evaluation Value, Evaluation Partner>
Score Search::alphaBeta(int step, int depth, Bound alpha, Bound beta, const CandidateList* above,
                        Cell placed) {
    if (stopRequested()) return 0;
    ++nodes;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score e = Value(summary, step, depth);
    const int side = sideToMove(step + 1);
    if (isTerminal<Value, Partner>(summary, e, step, depth)) return side * terminalValue(depth, e);
    const Score threshold = thresholdFor(side);
    CandidateList list = above ? CandidateList(*above, pos_, placed) : CandidateList(pos_);
    if (depth == 1) return bestLeaf<Value>(list, summary, side, step, threshold, beta);
    const LeafParent parent{step, side, summary, list};
    const auto order = [&] { bestLeafFirst<Value>(list, summary, side, step); };
    const auto child = [&](const Candidate& c, Bound a, Bound b) {
        if (depth == 2) return leafChildValue<Value, Partner>(parent, c, a);
        return searchChild<Value, Partner>(parent, c, depth, a, b);
    };
    return thresholdValue(list, killerFor<Value>(step), threshold, alpha, beta, order, child,
                          reachTest(parent, depth, threshold));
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
    const LeafParent parent{step, knower, summary, list};
    const auto order = [&] { bestLeafFirst<Own>(list, summary, knower, step); };
    OwnLeaves ownLeaves;
    std::optional<Score> lift;
    std::optional<Score> spread;
    const auto child = [&](const Candidate& c, Bound a, Bound b) {
        Score model = 0;  // not needed below the root
        if (depth == 2) {
            if (!lift) lift = threesLift<Own>(parent);
            const PatternSummary after = summary + replies_.change(knower, {c.x, c.y});
            if (const auto bound = ownBoundBelow<Own>(after, knower, step, *lift); bound <= a)
                return bound;
            if (const auto bound =
                    ownBoundByFarReply<Own, Model>(parent, {c.x, c.y}, after, spread);
                bound && *bound <= a)
                return *bound;
            return predictedLeafValue<Own, Model>(parent, c, model);
        }
        if (depth <= 5)
            if (const auto five = endingFiveBelow(parent, {c.x, c.y}))
                if (const auto lost = lostToFive<Own, Model>(parent, {c.x, c.y}, depth, *five))
                    return lost->own;
        if (depth == 3) {
            if (a >= mostBase && noFiveBelow(parent, {c.x, c.y})) return mostBase;
            if (const auto bound = ownBoundTwoBelow<Own>(parent, {c.x, c.y}, ownLeaves, a))
                return *bound;
        }
        return opponentChild<Own, Model>(parent, c, depth, a, b, model);
    };
    return thresholdValue(list, killerFor<Own>(step), threshold, alpha, beta, order, child,
                          reachTest(parent, depth, threshold));
}

// An upper bound of the knower's own value below its move, one ply above the leaves, from the
// knower's side; scoreLimit where there is none. after is the node's summary with the move. No
// reply of the opponent raises the knower's fours, and by Computer A's evaluation none raises its
// base sum either, so no leaf scores above the child scored as a leaf with the knower to move,
// while no five is on the board. Computer B's evaluation drops the opponent's threes as they become
// fours, and nothing else that a reply changes counts for the knower: lift is the most that one
// reply drops so.
template <Evaluation Own>
Score Search::ownBoundBelow(const PatternSummary& after, int knower, int step, Score lift) {
    if (after.fives != 0) return scoreLimit;
    return knower * Own(after, step + 2, 0) + lift;
}

// An upper bound of the knower's own value below its move to `moved`, one ply above the
// leaves, from the knower's side, from the model's best far reply; empty where there is none.
// after is the node's summary with the move.
// While no four or five stands after the move, no reply makes five and the knower, to move at
// the leaf, has no four there: both values of a leaf are its base sums. So the predicted reply
// lowers the model's base sum at least as much as the best far reply does (its key), and the
// own base sum by as much, less what the two evaluations weigh apart in the reply's windows:
// at most the node's spread (replySpread). Where the opponent's best reply is a strong one,
// this is well below the bound of ownBoundBelow, which leaves the reply out.
template <Evaluation Own, Evaluation Model>
std::optional<Score> Search::ownBoundByFarReply(const LeafParent& parent, Cell moved,
                                                const PatternSummary& after,
                                                std::optional<Score>& spread) {
    if (parent.step + 2 > maxStones) return {};
    if (after.fives != 0 || after.fours != 0) return {};
    keyReplies<Model>(parent);
    const std::optional<RankedReply> far = farthestReply(parent, moved);
    if (!far || far->key <= -unbounded) return {};
    if (!spread)
        spread =
            replySpread(pos_, replies_, parent.side, Own == static_cast<Evaluation>(evaluateA));
    return parent.side * Own(after, parent.step + 2, 0) - static_cast<Score>(far->key) + *spread;
}

// For ownBoundBelow: what the opponent's threes that one reply turns into fours count by Own,
// at most, below the knower's node; the replies stand within two steps of a stone.
template <Evaluation Own>
Score Search::threesLift(const LeafParent& parent) {
    const int opponent = -parent.side;
    if (Own == static_cast<Evaluation>(evaluateA) || pos_.patterns(3, opponent) == 0) return 0;
    int most = 0;
    const CellRows stones = stoneCells(pos_);
    forEachEmpty(widened(widened(stones)), stones, [&](Cell cell) {
        most = std::max(most, foursOf(replies_.change(opponent, cell), opponent));
    });
    return detail::weightB[3] * most;
}

// An upper bound of the knower's own value below its move to `moved`, two plies above the
// leaves, from the knower's side, where it finds one at most alpha. While no five is in sight,
// no reply of the opponent raises the knower's leaf that follows, by either evaluation: the
// reply kills the knower's windows and feeds the opponent's, and where it turns the
// opponent's three into a four, which Computer B counts no more, the four stands at the leaf
// with the opponent to move unless the knower's stone blocks it, and a blocked window counts
// for nobody, reply or not. So no leaf scores above the base sum that the knower makes with
// two stones in a row, and a knower's node can skip the prediction of a move that cannot beat
// its window.
// Where neither side has a four once the move stands and a reply leaves the opponent a four at
// every leaf, that reply reaches the opponent's threshold by the model, so the predicted reply
// does too (the first in scan order to reach it), and each leaf below it scores as the
// opponent's win to come: its base sum, which the fours that the reply makes of the
// opponent's threes raise by lift at most, less winScore and the bonus of one four at least.
template <Evaluation Own>
std::optional<Score> Search::ownBoundTwoBelow(const LeafParent& parent, Cell moved,
                                              OwnLeaves& leaves, Bound alpha) {
    const int knower = parent.side;
    if (parent.step + 3 > maxStones) return {};
    const PatternSummary after = parent.summary + replies_.change(knower, moved);
    if (after.fives != 0) return {};
    rankOwnLeaves<Own>(parent, leaves);
    if (leaves.fiveMaker) return {};
    const Score base = knower * Own(after, parent.step + 3, 1);
    Score drop = 0;
    if (after.fours == 0 && opponentWinsBelow(parent, moved, leaves)) {
        if (!leaves.lift) leaves.lift = threesLift<Own>(parent);
        drop = winScore + 5000 + 3125 - *leaves.lift;
        // Mostly the most that any second stone adds already settles it.
        if (const Score most = base + mostAddedByStone<Own>() - drop; most <= alpha) return most;
    }
    alpha += drop;
    // The knower's second stone may stand on any empty cell within two steps of a stone, the
    // moved one too. Off the moved stone's lines it adds its key; on them, what it adds once
    // the moved stone stands. Asked first are the cells that need no more than their key.
    Score best = -scoreLimit;
    const auto exceeds = [&](const PatternSummary& change) {
        best = std::max(best, base + knower * Own(change, parent.step, 1));
        return best > alpha;
    };
    int far = 0;
    while (far < leaves.count && sharesWindow(leaves.top[far].cell, moved)) ++far;
    if (far == static_cast<int>(leaves.top.size())) return {};
    if (far < leaves.count && (best = base + leaves.top[far].key) > alpha) return {};
    for (const Cell step : knightSteps) {
        const Cell cell{moved.x + step.x, moved.y + step.y};
        if (onBoard(cell.x, cell.y) && pos_.stone(cell.x, cell.y) == 0 &&
            exceeds(replies_.change(knower, cell)))
            return {};
    }
    for (int d = 0; d < 4; ++d) {
        std::uint32_t cells = LineMasks::keepNear(
            lines_.emptyAround(moved, d) & ~LineMasks::centreBit, moved, d, leaves.within);
        if (cells == 0) continue;
        const ReplyTable::LineShift shift = ReplyTable::lineShift(pos_, moved, d, knower, knower);
        for (; cells != 0; cells &= cells - 1) {
            const int t = std::countr_zero(cells) - 4;
            const Cell cell = alongLine(moved, d, t);
            const PatternSummary change = replies_.change(knower, cell) + shift.at(t);
            if (change.fives != 0 || exceeds(change)) return {};
        }
    }
    return static_cast<Score>(std::max<Bound>(Bound{best} - drop, -scoreLimit));
}

// The most that a stone adds to its side's base sum by Own while that side has no four: in
// each of its windows at most the step to the next count of its own stones, or the weight of
// the other side's stones that it blocks.
template <Evaluation Own>
constexpr Score Search::mostAddedByStone() {
    const auto& weight =
        Own == static_cast<Evaluation>(evaluateA) ? detail::weightA : detail::weightB;
    Score most = 0;
    for (int n = 0; n <= 3; ++n) most = std::max({most, weight[n + 1] - weight[n], weight[n]});
    return 20 * most;  // a cell lies in at most 20 windows
}

// Whether a reply of the opponent to the knower's move `moved` makes fours of it with two
// different empty cells, so that no stone of the knower blocks them all.
bool Search::opponentWinsBelow(const LeafParent& parent, Cell moved, OwnLeaves& leaves) {
    listThreats(parent, leaves);
    for (int i = 0; i < leaves.threatCount; ++i) {
        const OwnLeaves::Threat& threat = leaves.threats[i];
        if (threat.reply == moved) continue;
        Cell open{};
        for (int k = 0; k < threat.count; ++k) {
            const OwnLeaves::Four& four = threat.fours[k];
            const auto& cells = windowCells(four.window);
            if (std::find(cells.begin(), cells.end(), moved) != cells.end()) continue;
            if (open.x == 0)
                open = four.open;
            else if (four.open != open)
                return true;
        }
    }
    return false;
}

// Lists for opponentWinsBelow the parent's candidates where a stone of the opponent turns two
// or more of its threes into fours, with the four's window and empty cell.
void Search::listThreats(const LeafParent& parent, OwnLeaves& leaves) {
    if (leaves.threatsListed) return;
    leaves.threatsListed = true;
    const int opponent = -parent.side;
    const int threeCode = 3 * Position::codeStep(opponent);
    for (int i = 0; i < parent.list.size(); ++i) {
        const Candidate& c = parent.list.inScanOrder(i);
        const Cell reply{c.x, c.y};
        if (foursOf(replies_.change(opponent, reply), opponent) < 2) continue;
        if (leaves.threatCount == static_cast<int>(leaves.threats.size())) return;
        OwnLeaves::Threat& threat = leaves.threats[leaves.threatCount++];
        threat.reply = reply;
        threat.count = 0;
        const auto& through = pos_.windows()[reply.x][reply.y];
        for (int k = 1; k <= through[0] && threat.count < static_cast<int>(threat.fours.size());
             ++k) {
            const int w = through[k];
            if (pos_.windowCode(w) != threeCode) continue;
            for (const Cell cell : windowCells(w))
                if (cell != reply && pos_.stone(cell.x, cell.y) == 0)
                    threat.fours[threat.count++] = {w, cell};
        }
    }
}

// Keys the cells within two steps of a stone for ownBoundTwoBelow: the candidates and their
// empty neighbours.
template <Evaluation Own>
void Search::rankOwnLeaves(const LeafParent& parent, OwnLeaves& leaves) {
    if (leaves.ranked) return;
    leaves.ranked = true;
    const int knower = parent.side;
    const CellRows stones = stoneCells(pos_);
    leaves.within = widened(widened(stones));
    forEachEmpty(leaves.within, stones, [&](Cell cell) {
        const PatternSummary& change = replies_.change(knower, cell);
        if (change.fives != 0) leaves.fiveMaker = true;
        keepBest(leaves.top, leaves.count, {cell, knower * Own(change, parent.step, 1)});
    });
}

// The value of the parent's child `move`, from the parent's side, where the child's position is
// terminal by Value (and Partner): found without placing the stone. depth is the parent's.
template <Evaluation Value, Evaluation Partner>
std::optional<Score> Search::terminalChild(const LeafParent& parent, const Candidate& move,
                                           int depth) {
    const PatternSummary after = parent.summary + replies_.change(parent.side, {move.x, move.y});
    const Score e = Value(after, parent.step + 1, depth - 1);
    if (!isTerminal<Value, Partner>(after, e, parent.step + 1, depth - 1)) return {};
    ++nodes;
    return parent.side * terminalValue(depth - 1, e);
}

// A child of a node with depth plies left, from the node's side, searched with its stone
// placed unless it is terminal or, three plies above the leaves, refuted by the killer.
template <Evaluation Value, Evaluation Partner>
Score Search::searchChild(const LeafParent& parent, const Candidate& move, int depth, Bound alpha,
                          Bound beta) {
    if (const auto v = terminalChild<Value, Partner>(parent, move, depth)) return *v;
    if (const auto v = fiveByKiller<Value, Partner>(parent, move, depth, alpha)) return *v;
    if (depth == 3)
        if (const auto v = refutedByKiller<Value>(parent, move, alpha)) return *v;
    place({move.x, move.y}, parent.side);
    const Score v = -alphaBeta<Value, Partner>(parent.step + 1, depth - 1, -beta, -alpha,
                                               &parent.list, {move.x, move.y});
    lift({move.x, move.y}, parent.side);
    return v;
}

// The value of the parent's child `move`, from the parent's side, where the move leaves a four
// of the other side on the board and the killer of that side makes five of it: the child's
// search tries the killer first, which reaches the child's threshold, and the child fails high
// at the threshold where its window ends there. Empty otherwise, and where the five does not
// end the game by both evaluations. depth is the parent's.
template <Evaluation Value, Evaluation Partner>
std::optional<Score> Search::fiveByKiller(const LeafParent& parent, const Candidate& move,
                                          int depth, Bound alpha) {
    const int side = parent.side;
    const Cell moved{move.x, move.y};
    const PatternSummary afterMove = parent.summary + replies_.change(side, moved);
    if (foursOf(afterMove, -side) == 0 || -alpha > infScore) return {};
    const Cell killer = killerFor<Value>(parent.step + 1);
    if (!isCandidateAfter(killer, moved)) return {};
    const PatternSummary afterKiller =
        afterMove + replies_.changeAfter(pos_, moved, side, -side, killer);
    if (afterKiller.fives == 0) return {};
    const int killerStep = parent.step + 2;
    const Score e = Value(afterKiller, killerStep, depth - 2);
    if (!isTerminal<Value, Partner>(afterKiller, e, killerStep, depth - 2)) return {};
    if (-side * terminalValue(depth - 2, e) < infScore) return {};
    nodes += 2;
    return -infScore;
}

// The value of the parent's child `move`, three plies above the leaves, from the parent's side,
// where the killer of the child's side refutes it: at most alpha, as the search would find it,
// but without placing either stone. Most moves of a node are refuted so, and placing them and
// listing their candidates would cost more than the leaves below the killer. Empty where the
// killer does not refute the move, or where a five, or a four of the killer's side that the
// move leaves on the board, keeps the leaves' values from adding up. A four that the killer
// makes counts at every leaf that does not block it, and the blocking cells lie on the killer's
// lines: those are scored one by one, like the cells on the move's lines, and the others still
// add up.
template <Evaluation Value>
std::optional<Score> Search::refutedByKiller(const LeafParent& parent, const Candidate& move,
                                             Bound alpha) {
    if (alpha <= -unbounded || parent.step + 3 > maxStones) return {};
    const int side = parent.side;
    const Cell moved{move.x, move.y};
    const Cell killer = killerFor<Value>(parent.step + 1);
    if (!isCandidateAfter(killer, moved)) return {};
    const PatternSummary afterMove = parent.summary + replies_.change(side, moved);
    if (afterMove.fives != 0 || foursOf(afterMove, -side) != 0) return {};
    const PatternSummary afterKiller =
        afterMove + replies_.changeAfter(pos_, moved, side, -side, killer);
    if (afterKiller.fives != 0) return {};
    // Every leaf must stay at most alpha and below the threshold, from the parent's side.
    const Bound highest = std::min<Bound>(alpha, thresholdWith(foursOf(afterKiller, side)) - 1);
    // Without a four of the parent's side no leaf holds its five, and none scores above the
    // largest base sum: a window whose lower end lies above that, as where it asks whether a
    // leaf reaches winScore, needs no leaf at all.
    if (foursOf(afterKiller, side) == 0 && highest >= mostBase) {
        nodes += 2;
        return mostBase;
    }
    const bool killerFour = foursOf(afterKiller, -side) != 0;
    const KillerLeaves& leaves = rankKillerLeaves<Value>(parent, killer);
    if (!leaves.usable) return {};
    Score best = -scoreLimit;
    const auto exceeds = [&](const PatternSummary& change) {
        ++nodes;
        const Score v = side * Value(afterKiller + change, parent.step + 3, 0);
        best = std::max(best, v);
        return v > highest;
    };
    // A leaf that blocks a four the killer makes, found on the killer's lines, scores apart.
    const auto blocks = [&](const PatternSummary& change) {
        return killerFour && foursOf(afterKiller + change, -side) < foursOf(afterKiller, -side);
    };
    // The empty cells on a stone's lines that are candidates once both stones are placed: those
    // once the stone stands, the other's fresh neighbours, not the other's cell; by line.
    const auto leafBits = [&](Cell stone, Cell other, const Cell* fresh, int freshCount) {
        std::array<std::uint32_t, 4> bits;
        for (int d = 0; d < 4; ++d) bits[d] = lines_.candidatesAfter(stone, d);
        for (int i = 0; i < freshCount; ++i)
            if (const LinePlace place = linePlace(stone, fresh[i]); place.found())
                bits[place.line] |= 1u << (place.distance + 4);
        if (const LinePlace place = linePlace(stone, other); place.found())
            bits[place.line] &= ~(1u << (place.distance + 4));
        return bits;
    };
    // The blocking cells that share no window with the move: those that do are scored below.
    if (killerFour) {
        std::array<Cell, 8> fresh;
        const int freshCount = freshNeighbours(moved, fresh);
        const auto bits = leafBits(killer, moved, fresh.data(), freshCount);
        for (int d = 0; d < 4; ++d)
            for (std::uint32_t cells = bits[d]; cells != 0; cells &= cells - 1) {
                const int t = std::countr_zero(cells) - 4;
                const Cell cell = alongLine(killer, d, t);
                const PatternSummary change = replies_.change(side, cell) + leaves.shifts[d].at(t);
                if (!sharesWindow(cell, moved) && blocks(change) && exceeds(change)) return {};
            }
    }
    // The best leaf that shares no window with the move and blocks nothing stands for all such
    // leaves.
    int far = 0;
    while (far < leaves.count &&
           (leaves.top[far].cell == moved || sharesWindow(leaves.top[far].cell, moved) ||
            blocks(leaves.top[far].change)))
        ++far;
    if (far == static_cast<int>(leaves.top.size())) return {};
    if (far < leaves.count && exceeds(leaves.top[far].change)) return {};
    const auto bits = leafBits(moved, killer, leaves.fresh.data(), leaves.freshCount);
    const LinePlace killerPlace = linePlace(moved, killer);
    for (int d = 0; d < 4; ++d) {
        std::uint32_t cells = bits[d];
        if (cells == 0) continue;
        const LineShift shift =
            ReplyTable::lineShift(pos_, moved, d, side, side, killerPlace, -side);
        for (; cells != 0; cells &= cells - 1) {
            const int t = std::countr_zero(cells) - 4;
            const Cell cell = alongLine(moved, d, t);
            PatternSummary change = replies_.change(side, cell) + shift.at(t);
            if (const LinePlace place = linePlace(killer, cell); place.found())
                change += leaves.shifts[place.line].at(place.distance);
            if (exceeds(change)) return {};
        }
    }
    nodes += 2;
    // The child fails high on the killer, as its search would: at the killer's value, or at
    // its threshold where the killer reaches it and the window ends there.
    const Score refuted = -best;
    const Score threshold = thresholdWith(foursOf(afterMove, -side));
    if (refuted < threshold) return best;
    if (-alpha <= threshold) return -threshold;
    // The killer reaches the child's threshold, winScore, and the child's value is that of the
    // first reply in scan order to reach it. A reply reaches it only where every leaf below
    // leaves its side a four, so it makes fours waiting on two cells at least, which no leaf
    // blocks at once: where no reply before the killer does, the killer decides.
    if (!doubleFourBefore(parent, moved, killer)) return best;
    return {};
}

// Whether a stone of the replying side, on a candidate before `killer` in scan order once the
// parent's child `moved` stands, makes fours of it waiting on two different empty cells. The
// replying side has no four yet.
bool Search::doubleFourBefore(const LeafParent& parent, Cell moved, Cell killer) const {
    const int reply = -parent.side;
    return anyReplyBefore(parent, moved, killer,
                          [&](Cell cell) { return makesFourBeside(cell, reply, moved, {}); });
}

// Whether test(cell) holds for a candidate before `last` in scan order once the parent's child
// `moved` stands: the parent's candidates but the move's cell, and its fresh neighbours.
template <typename Test>
bool Search::anyReplyBefore(const LeafParent& parent, Cell moved, Cell last, Test&& test) const {
    const int end = ReplyTable::index(last);
    for (int i = 0; i < parent.list.size(); ++i) {
        const Cell cell{parent.list.inScanOrder(i).x, parent.list.inScanOrder(i).y};
        if (ReplyTable::index(cell) >= end) break;
        if (cell != moved && test(cell)) return true;
    }
    std::array<Cell, 8> fresh;
    const int freshCount = freshNeighbours(moved, fresh);
    for (int i = 0; i < freshCount; ++i)
        if (ReplyTable::index(fresh[i]) < end && test(fresh[i])) return true;
    return false;
}

// Whether a stone of colour c on the empty cell `cell` makes a four of it, once the other
// colour's stone `moved` stands too (none where `moved` is off the board), that waits on another
// empty cell than `open`; where `open` is none, whether its fours wait on two cells at least.
bool Search::makesFourBeside(Cell cell, int c, Cell moved, Cell open) const {
    if (foursOf(replies_.change(c, cell), c) == 0) return false;
    const int threeCode = 3 * Position::codeStep(c);
    const auto& through = pos_.windows()[cell.x][cell.y];
    for (int k = 1; k <= through[0]; ++k) {
        const int w = through[k];
        if (pos_.windowCode(w) != threeCode) continue;
        const auto& cells = windowCells(w);
        if (std::find(cells.begin(), cells.end(), moved) != cells.end()) continue;
        for (const Cell empty : cells) {
            if (empty == cell || pos_.stone(empty.x, empty.y) != 0) continue;
            if (open.x == 0) open = empty;
            if (empty != open) return true;
        }
    }
    return false;
}

// Ranks the leaves below the parent's children once the reply killer is on the board too,
// for refutedByKiller; kept while the killer stays the same.
template <Evaluation Value>
const Search::KillerLeaves& Search::rankKillerLeaves(const LeafParent& parent, Cell killer) {
    if (parent.killerLeaves && parent.killerLeaves->killer == killer) return *parent.killerLeaves;
    KillerLeaves& leaves = parent.killerLeaves.emplace();
    const int side = parent.side;
    leaves.killer = killer;
    leaves.usable = true;
    leaves.count = 0;
    leaves.shifts = ReplyTable::shiftsAround(pos_, killer, -side, side);
    const auto rank = [&](Cell cell) {
        PatternSummary change = replies_.change(side, cell);
        if (const LinePlace place = linePlace(killer, cell); place.found())
            change += leaves.shifts[place.line].at(place.distance);
        if (change.fives != 0) leaves.usable = false;
        keepBest(leaves.top, leaves.count, {cell, side * Value(change, parent.step, 1), change});
    };
    for (int i = 0; i < parent.list.size(); ++i) {
        const Candidate& c = parent.list.inScanOrder(i);
        if (Cell{c.x, c.y} != killer) rank({c.x, c.y});
    }
    leaves.freshCount = freshNeighbours(killer, leaves.fresh);
    for (int i = 0; i < leaves.freshCount; ++i) rank(leaves.fresh[i]);
    return leaves;
}

// The same for a knower's move two or more plies above the leaves: its own value from the
// knower's side, and its model value from the opponent's side in model.
template <Evaluation Own, Evaluation Model>
Score Search::opponentChild(const LeafParent& parent, const Candidate& move, int depth, Bound alpha,
                            Bound beta, Score& model, GapCeiling* ceiling, PassedReplies* passed) {
    if (const auto v = terminalChild<Own, Model>(parent, move, depth)) {
        const PatternSummary after =
            parent.summary + replies_.change(parent.side, {move.x, move.y});
        model = -parent.side * terminalValue(depth - 1, Model(after, parent.step + 1, depth - 1));
        return *v;
    }
    place({move.x, move.y}, parent.side);
    const Score v = opponentNode<Own, Model>(parent.step + 1, depth - 1, alpha, beta, model,
                                             parent.list, {move.x, move.y}, ceiling, passed);
    lift({move.x, move.y}, parent.side);
    return v;
}

// The knower's own value where the opponent is to move, two or more plies above the leaves,
// from the knower's side: the value of the predicted reply, so the window passes through
// unchanged. above holds the candidates of the knower's node, and placed its move.
template <Evaluation Own, Evaluation Model>
Score Search::opponentNode(int step, int depth, Bound alpha, Bound beta, Score& model,
                           const CandidateList& above, Cell placed, GapCeiling* ceiling,
                           PassedReplies* passed) {
    assert(depth >= 2);
    if (stopRequested()) return 0;
    ++nodes;
    const PatternSummary summary = summarize(pos_.patternTable());
    const Score eOwn = Own(summary, step, depth);
    const int opponent = sideToMove(step + 1);
    if (isTerminal<Own, Model>(summary, eOwn, step, depth)) {
        model = opponent * terminalValue(depth, Model(summary, step, depth));
        return -opponent * terminalValue(depth, eOwn);
    }
    CandidateList list(above, pos_, placed);
    const Prediction reply =
        predictedReply<Own, Model>(step, depth, summary, list, ceiling, passed);
    if (stopped_) return 0;
    model = reply.model;
    if (reply.own) return *reply.own;
    const Candidate& chosen = list.inScanOrder(reply.scan);
    const LeafParent parent{step, opponent, summary, list};
    const auto own = [&]() -> Score {
        // The knower's node below is scored without placing the reply where it can be.
        if (depth == 2) return -leafChildValue<Own, Model>(parent, chosen, -beta);
        if (const auto v = terminalChild<Own, Model>(parent, chosen, depth)) return -*v;
        place({chosen.x, chosen.y}, opponent);
        const Score v = knowerNode<Own, Model>(step + 1, depth - 1, alpha, beta);
        lift({chosen.x, chosen.y}, opponent);
        return v;
    };
    const Score v = own();
    if (passed == nullptr || passed->passed.none() || stopped_) return v;
    if (v <= passed->alpha ||
        passedReplyPredicted<Model, Own>(*passed, parent, depth, reply.scan, reply.model)) {
        passed->settled = true;
        return static_cast<Score>(passed->alpha);
    }
    return v;
}

// Whether the prediction may pass over the reply, asked to beat lower: where the knower's best
// model value so far, at most -lower, stays below winScore and the reply's gap brings it down
// to alpha.
template <Evaluation Own>
bool Search::passesOver(PassedReplies& passed, const LeafParent& node, const Candidate& reply,
                        Bound lower) {
    if (lower <= -winScore) return false;
    const Cell cell{reply.x, reply.y};
    if (!passed.gap)
        passed.gap.emplace(pos_, replies_, -node.side, Own == static_cast<Evaluation>(evaluateA));
    const std::optional<Score> most =
        passed.gap->below(node.summary + replies_.change(node.side, cell), cell);
    if (!most || -lower + *most > passed.alpha) return false;
    passed.passed.set(reply.scan);
    return true;
}

// Whether a reply that the prediction passed over is predicted instead of the reply
// `predicted`, whose exact model value is predictedModel: the first in scan order that reaches
// the threshold, else the first with the best model value.
template <Evaluation Model, Evaluation Own>
bool Search::passedReplyPredicted(const PassedReplies& passed, const LeafParent& node, int depth,
                                  int predicted, Score predictedModel) {
    const Score threshold = thresholdFor(node.side);
    for (int i = 0; i < node.list.size(); ++i) {
        if (!passed.passed.test(i)) continue;
        if (i > predicted && predictedModel >= threshold) break;
        const Bound lower = predictedModel >= threshold ? threshold - 1
                            : i < predicted             ? Bound{predictedModel} - 1
                                                        : Bound{predictedModel};
        const Score v =
            searchChild<Model, Own>(node, node.list.inScanOrder(i), depth, lower, lower + 1);
        if (stopped_ || v > lower) return true;
    }
    return false;
}

// The opponent's reply that the model predicts, two or more plies above the leaves, among the
// node's candidates: the first in scan order with the best model value; with that value. Where
// the gap's ceiling settles the move first, the reply is none in particular: the value is then
// a lower bound, and own the bound of the knower's own value that settles the move.
template <Evaluation Own, Evaluation Model>
Search::Prediction Search::predictedReply(int step, int depth, const PatternSummary& summary,
                                          CandidateList& list, GapCeiling* ceiling,
                                          PassedReplies* passed) {
    const int side = sideToMove(step + 1);
    Cell& lastPredicted = predictedFor<Model>(step);
    if (depth == 2 && thresholdFor(side) == infScore && summary.fives == 0)
        if (const auto five = firstFiveReply<Model, Own>(step, summary, list)) {
            const Candidate& c = list.inScanOrder(five->scan);
            lastPredicted = {c.x, c.y};
            return *five;
        }
    // The reply predicted last at this step is often the reply here too; else the reply that
    // scores best at once comes first. Three or more plies above the leaves, a reply tried late
    // that beats the best so far costs a search of its own, so the others follow in the order
    // of what they score at once.
    // Where the side to move has a four, the reply that scores best at once makes five and
    // settles the prediction.
    const int last = thresholdFor(side) == infScore ? -1 : list.scanIndexOf(lastPredicted);
    if (depth >= 3)
        orderByLeafValue<Model>(list, summary, side, step);
    else if (last < 0)
        bestLeafFirst<Model>(list, summary, side, step);
    if (last >= 0) list.tryFirst(last);
    const LeafParent parent{step, side, summary, list};
    const auto reply = [&](const Candidate& c, Bound alpha, Bound beta) -> Score {
        if (depth == 2) return leafChildValue<Model, Own>(parent, c, alpha);
        return searchChild<Model, Own>(parent, c, depth, alpha, beta);
    };
    // A reply found above its window's lower end has its exact model value, which the
    // prediction's reaches too.
    Score ceilingModel = 0;
    const auto child = [&](const Candidate& c, Bound alpha, Bound beta) -> Score {
        if (ceiling && ceiling->reached) return -scoreLimit;  // settled: nothing more is asked
        if (passed && passesOver<Own>(*passed, parent, c, alpha)) return -scoreLimit;
        const Score v = reply(c, alpha, beta);
        if (ceiling && v > alpha && ceiling->settles(v)) {
            ceiling->reached = true;
            ceilingModel = std::min(v, winScore);
            // The reply that settled this move is the likeliest to settle the next.
            lastPredicted = {c.x, c.y};
        }
        return v;
    };
    const Choice choice = bestChild(list, thresholdFor(side), Ties::keepFirst, child,
                                    reachTest(parent, depth, thresholdFor(side)));
    if (ceiling && ceiling->reached)
        return {choice.scan, ceilingModel, ceiling->ownBound(ceilingModel)};
    if (choice.scan >= 0) {
        const Candidate& chosen = list.inScanOrder(choice.scan);
        lastPredicted = {chosen.x, chosen.y};
    }
    return {choice.scan, choice.value, std::nullopt};
}

// The model's prediction two plies above the leaves where the side to move has a four, whose
// threshold is infScore: the first of its five-makers in scan order whose value reaches it, with
// that value. No other reply reaches it: below one, no leaf holds a five of the side's, and a
// leaf scores for the side at most its base sum and a win to come with the bonuses of its fours,
// far below infScore. A five mostly reaches it, its node terminal one ply above the leaves where
// its value counts twice; but where the other side's base sum outweighs the five's bonus, the
// five scores below infScore and the game goes on below it. Asked only where no five stands yet.
// Empty where no five-maker reaches the threshold.
template <Evaluation Model, Evaluation Partner>
std::optional<Search::Prediction> Search::firstFiveReply(int step, const PatternSummary& summary,
                                                         const CandidateList& list) {
    const int side = sideToMove(step + 1);
    const LeafParent parent{step, side, summary, list};
    for (int i = 0; i < list.size(); ++i) {
        const Candidate& c = list.inScanOrder(i);
        if (replies_.change(side, {c.x, c.y}).fives == 0) continue;
        const Score v = leafChildValue<Model, Partner>(parent, c, -unbounded);
        if (v >= infScore) return Prediction{i, v, std::nullopt};
    }
    return {};
}

// Which children of the node, depth plies above the leaves, can reach its threshold, for the
// children that a root or a prediction tries first and those asked once one has reached it:
// where it tells, only those that make five at once, or make fours of the node's side that wait
// on two cells at least, with those it has. Otherwise the other side, which has no four to make
// five first, blocks them all with one stone, and does: any other reply leaves the side a five,
// worse for the other side by far than anything below the block. Three plies above the leaves, the
// leaves are the side's stones, and below the block every leaf scores below the threshold: the side
// makes no five, and the other side's fours count nothing at a leaf where it is not to move. Four
// plies above them, the block holds off every five of the side's until the leaves, the other side's
// stones: so a threshold of infScore, which only a five reaches, stays out of reach too. This holds
// for a knower's own values as well: the model blocks the knower's five as the search would.
Search::ReachTest Search::reachTest(const LeafParent& node, int depth, Score threshold) const {
    const bool tells = (depth == 3 || (depth == 4 && threshold == infScore)) &&
                       node.step + depth <= maxStones && node.summary.fives == 0 &&
                       foursOf(node.summary, -node.side) == 0;
    // Without a four of its own, the side makes fours on two cells only through two windows of
    // three.
    const bool someMay = foursOf(node.summary, node.side) > 0 || pos_.patterns(3, node.side) >= 2;
    return ReachTest{*this, node, tells, someMay, {}};
}

bool Search::ReachTest::operator()(const Candidate& child) {
    if (!tells) return true;
    if (!someMay) return false;
    const int side = node.side;
    const Cell cell{child.x, child.y};
    if (search.replies_.change(side, cell).fives != 0) return true;
    if (!fiveCells) fiveCells = search.fiveCellsOf(node.list, side, {});
    return fiveCells->count >= 2 || search.makesFourBeside(cell, side, {}, fiveCells->first);
}

// ---------------------------------------------------------------------------------------------
// The two rules of a node's value, with any order of trying.

// A node's value within the window (alpha, beta), for the side to move: the first child in
// scan order that reaches the threshold, else the best child. The child that settled a node of
// the same step last is tried first, then the others in the order that order() gives. A child's
// window never rises above threshold - 1 at its lower end, so that its answer always tells
// whether it reaches the threshold. Once one does, the node's value is known to be at least the
// threshold, and the untried children before it in scan order that may reach it (mayReach) are
// asked in turn. Outside the window the result is a bound: at most alpha, or at least beta.
template <typename OrderChildren, typename ChildValue>
Score Search::thresholdValue(CandidateList& list, Cell& killer, Score threshold, Bound alpha,
                             Bound beta, OrderChildren&& order, ChildValue&& child,
                             ReachTest mayReach) {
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
        killer = {c.x, c.y};
        result = v;
        if (v < threshold) return true;                          // v >= beta
        if (beta <= threshold) return result = threshold, true;  // it fails high, whoever decides
        const Choice earlier =
            firstToReachBefore(list, c.scan, tried, threshold, beta, child, mayReach);
        if (stopped_) return result = 0, true;
        if (earlier.scan >= 0) {
            // The first to reach it, as in the next node most likely.
            const Candidate& e = list.inScanOrder(earlier.scan);
            killer = {e.x, e.y};
            result = earlier.value;
        }
        return true;
    };
    const int first = list.scanIndexOf(killer);
    if (first >= 0 && settles(list.inScanOrder(first))) return result;
    order();
    for (int i = 0; i < list.size(); ++i) {
        const Candidate& c = list.tried(i);
        if (!tried[c.scan] && settles(c)) return result;
    }
    return best;
}

// The child a root chooses and its exact value: the first child in scan order that reaches the
// threshold, else the best child, of equal ones the last or the first in scan order. Where only
// a few children may reach the threshold (mayReach), they are tried first, in scan order: the
// first of them that does settles the root. A child tried after the best so far needs to beat
// it only where a tie would replace the best.
template <typename ChildValue>
Search::Choice Search::bestChild(const CandidateList& list, Score threshold, Ties ties,
                                 ChildValue&& child, ReachTest mayReach) {
    std::array<bool, maxStones> tried{};
    Choice best;
    // Where the test tells, a first pass tries the children that may reach the threshold: an
    // ordering that puts a winning threat late costs a search of every move before it.
    const int firstPass = mayReach.tells && mayReach.someMay ? 0 : 1;
    for (int pass = firstPass; pass < 2; ++pass)
        for (int i = 0; i < list.size(); ++i) {
            const Candidate& c = pass == 0 ? list.inScanOrder(i) : list.tried(i);
            if (pass == 0 ? !mayReach(c) : tried[c.scan]) continue;
            Bound lower = -unbounded;
            if (best.scan >= 0) {
                const bool tieReplaces =
                    ties == Ties::keepLast ? c.scan > best.scan : c.scan < best.scan;
                lower = tieReplaces ? Bound{best.value} - 1 : Bound{best.value};
            }
            const Score v = child(c, lower, unbounded);
            if (stopped_) return {};
            if (v >= threshold) {
                const Choice earlier =
                    firstToReachBefore(list, c.scan, tried, threshold, unbounded, child, mayReach);
                if (stopped_) return {};
                return earlier.scan >= 0 ? earlier : Choice{c.scan, v};
            }
            if (v > lower) best = {c.scan, v};
            tried[c.scan] = true;
        }
    return best;
}

// Of the children before scan place `before` not tried yet, those that may reach the threshold
// (mayReach) are asked whether they do: the first in scan order that does, with its value; none
// (scan -1) where none does.
template <typename ChildValue>
Search::Choice Search::firstToReachBefore(const CandidateList& list, int before,
                                          const std::array<bool, maxStones>& tried, Score threshold,
                                          Bound beta, ChildValue&& child, ReachTest& mayReach) {
    for (int j = 0; j < before; ++j) {
        const Candidate& e = list.inScanOrder(j);
        if (tried[j] || !mayReach(e)) continue;
        const Score v = child(e, threshold - 1, beta);
        if (stopped_) return {};
        if (v >= threshold) return {j, v};
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// The last plies, scored without placing stones.

template <Evaluation Value>
Score Search::leafValue(const PatternSummary& summary, Cell cell, int side, int leafStep) {
    ++nodes;
    return side * Value(summary + replies_.change(side, cell), leafStep, 0);
}

// A node one ply above the leaves: its children are scored in scan order, so the first to
// reach the threshold is found without asking again. The leaf that cut off a node of the same
// step last is scored first: where it cuts off again, no scan is needed.
template <Evaluation Value>
Score Search::bestLeaf(const CandidateList& list, const PatternSummary& summary, int side, int step,
                       Score threshold, Bound beta) {
    Cell& killer = killerFor<Value>(step);
    if (const int first = list.scanIndexOf(killer); first >= 0) {
        const Candidate& c = list.inScanOrder(first);
        const Score v = leafValue<Value>(summary, {c.x, c.y}, side, step + 1);
        if (v >= beta && v < threshold) return v;
        if (v >= threshold && beta <= threshold) return threshold;
    }
    Score best = -scoreLimit;
    for (int i = 0; i < list.size(); ++i) {
        const Candidate& c = list.inScanOrder(i);
        const Score v = leafValue<Value>(summary, {c.x, c.y}, side, step + 1);
        if (v >= threshold || v >= beta) {
            killer = {c.x, c.y};
            return v;
        }
        best = std::max(best, v);
    }
    return best;
}

// A child one ply above the leaves, of a node two plies above them, from the parent's side:
// bestLeaf's value for the position with the child's stone, found without placing it; at most
// alpha where it is at most alpha, else exact. The leaf that cut it off, or else its best leaf,
// becomes the killer: the reply most likely to refute the next child.
template <Evaluation Value, Evaluation Partner>
Score Search::leafChildValue(const LeafParent& parent, const Candidate& move, Bound alpha) {
    const int childStep = parent.step + 1;
    const int side = parent.side;
    const Cell moved{move.x, move.y};
    const PatternSummary after = parent.summary + replies_.change(side, moved);
    ++nodes;
    const Score e = Value(after, childStep, 1);
    if (isTerminal<Value, Partner>(after, e, childStep, 1)) return side * terminalValue(1, e);
    const int reply = -side;
    const Score threshold = thresholdWith(foursOf(after, reply));
    // The child's window, from its side.
    const Bound highest = -alpha;
    const auto value = [&](const PatternSummary& leaf) {
        ++nodes;
        return reply * Value(leaf, childStep + 1, 0);
    };
    Cell& killer = killerFor<Value>(childStep);
    if (isCandidateAfter(killer, moved)) {
        const Score v = value(after + replies_.changeAfter(pos_, moved, side, reply, killer));
        if (v >= highest && v < threshold) return -v;
        if (v >= threshold && highest <= threshold) return -threshold;
    }
    if (const auto v = firstFiveBelow<Value>(parent, moved, after, threshold, highest)) return -*v;
    NearShifts near(pos_, moved, side, reply);
    if (const auto v =
            leavesFromRanking<Value>(parent, moved, after, near, threshold, highest, killer))
        return -*v;
    Score best = -scoreLimit;
    Cell bestCell{};
    forEachLeafBelow(parent, moved, after, near, [&](Cell cell, const PatternSummary& leaf) {
        const Score v = value(leaf);
        if (v > best) best = v, bestCell = cell;
        return v < threshold && v < highest;
    });
    if (bestCell.x != 0) killer = bestCell;
    return -best;
}

// The value of the child `moved` of the parent, from the child's side, where the replying side
// has a four: only a five reaches its threshold, infScore, and the first of the parent's
// five-makers in scan order that the child's stone leaves open gives the value where its leaf
// reaches it, as the first leaf in scan order to do so. Empty where it does not, or where the
// five-makers are too many to keep.
template <Evaluation Value>
std::optional<Score> Search::firstFiveBelow(const LeafParent& parent, Cell moved,
                                            const PatternSummary& after, Score threshold,
                                            Bound highest) {
    if (threshold != infScore) return {};
    keyReplies<Value>(parent);
    const int reply = -parent.side;
    std::optional<Score> value;
    forEachFiveLeaf(parent, moved, after, [&](const PatternSummary& leaf) {
        const Score v = reply * Value(leaf, parent.step + 2, 0);
        if (v >= threshold) value = highest <= threshold ? threshold : v;
        return false;  // the first decides
    });
    return value;
}

// Calls visit(leaf) for the leaves below the parent's child `moved` where the replying side
// makes five, in scan order, while it returns true: the keyed five-makers that the child's
// stone leaves open.
template <typename Visit>
void Search::forEachFiveLeaf(const LeafParent& parent, Cell moved, const PatternSummary& after,
                             Visit&& visit) {
    for (int i = 0; i < parent.fiveCount; ++i) {
        const Cell cell = parent.fiveMakers[i];
        if (cell == moved) continue;
        ++nodes;
        if (!visit(after + replies_.changeAfter(pos_, moved, parent.side, -parent.side, cell)))
            return;
    }
}

// The value of the child `moved` of the parent, from the child's side, found without scanning
// every leaf where the ranking of the parent's replies can tell. With no five on the board, a
// reply that shares no window with the child's stone and makes no five adds only its own base
// change to the child's base sum and leaves the fours as they are, far below the threshold: the
// best ranked of them stands for all. That holds too where the child's stone makes a four of
// the parent's side, after which every leaf but those that block it scores as a win to come for
// that side: the blocking cells lie in windows through the stone. A four of the parent's side
// already on the board could be blocked from far away, and the ranking cannot tell. The leaves
// near the stone and the five-makers are scored one by one; of those that reach the threshold
// the first in scan order gives the value. As soon as one leaf reaches highest, the value is
// only bounded from below, and that leaf becomes the killer, to be tried first on the next
// child; where none does, the best leaf does.
template <Evaluation Value>
std::optional<Score> Search::leavesFromRanking(const LeafParent& parent, Cell moved,
                                               const PatternSummary& after, NearShifts& near,
                                               Score threshold, Bound highest, Cell& killer) {
    if (after.fives != 0 || foursOf(parent.summary, parent.side) != 0) return {};
    keyReplies<Value>(parent);
    const std::optional<RankedReply> far = farthestReply(parent, moved);
    if (!far) return {};
    const int reply = -parent.side;
    Score best = -scoreLimit;
    Cell bestCell{};
    if (far->key > -unbounded) {
        ++nodes;
        best = reply * Value(after + replies_.change(reply, far->cell), parent.step + 2, 0);
        bestCell = far->cell;
        if (best >= highest) {
            killer = far->cell;
            return best;
        }
    }
    int firstReaching = ReplyTable::index({16, 16});
    Score reached = 0;
    bool cut = false;
    forEachNearLeaf(parent, moved, near, [&](Cell cell, const PatternSummary& change) {
        ++nodes;
        const Score v = reply * Value(after + change, parent.step + 2, 0);
        if (v < threshold) {
            if (v > best) best = v, bestCell = cell;
            cut = v >= highest;
        } else if (highest <= threshold) {
            best = threshold;
            cut = true;
        } else if (ReplyTable::index(cell) < firstReaching) {
            firstReaching = ReplyTable::index(cell);
            reached = v;
        }
        if (cut) killer = cell;
        return !cut;
    });
    if (cut) return best;
    if (firstReaching != ReplyTable::index({16, 16})) return reached;
    if (bestCell.x != 0) killer = bestCell;
    return best;
}

// The knower's own value of an opponent's node one ply above the leaves, of a knower's node
// two plies above them: the own value of the leaf that the model predicts, found without
// placing the child's stone.
template <Evaluation Own, Evaluation Model>
Score Search::predictedLeafValue(const LeafParent& parent, const Candidate& move, Score& model) {
    const int childStep = parent.step + 1;
    const int knower = parent.side;
    const PatternSummary after = parent.summary + replies_.change(knower, {move.x, move.y});
    ++nodes;
    const Score eOwn = Own(after, childStep, 1);
    const int opponent = -knower;
    if (isTerminal<Own, Model>(after, eOwn, childStep, 1)) {
        model = opponent * terminalValue(1, Model(after, childStep, 1));
        return knower * terminalValue(1, eOwn);
    }
    const Score threshold = thresholdWith(foursOf(after, opponent));
    Score bestModel = -scoreLimit;
    PatternSummary predicted{};
    const Cell moved{move.x, move.y};
    if (predictFive<Model>(parent, moved, after, threshold, bestModel, predicted)) {
        model = bestModel;
        return knower * Own(predicted, childStep + 1, 0);
    }
    NearShifts near(pos_, moved, knower, opponent);
    if (predictFromRanking<Model>(parent, moved, after, near, threshold, bestModel, predicted)) {
        model = bestModel;
        return knower * Own(predicted, childStep + 1, 0);
    }
    forEachLeafBelow(parent, moved, after, near, [&](Cell, const PatternSummary& leaf) {
        ++nodes;
        const Score v = opponent * Model(leaf, childStep + 1, 0);
        if (v <= bestModel) return true;  // of equal replies the first is predicted
        bestModel = v;
        predicted = leaf;
        return v < threshold;
    });
    model = bestModel;
    return knower * Own(predicted, childStep + 1, 0);
}

// The reply that the model predicts below the knower's child `moved` where the opponent has a
// four, whose threshold is infScore: a leaf with a five scores above every leaf without one,
// which stays within mostBase of nought while a five lies within mostBase of infScore. So the
// first of the parent's five-makers in scan order that the child's stone leaves open and whose
// leaf reaches the threshold is predicted, or else the first best of their leaves. Sets the
// predicted leaf's model value, from the opponent's side, and its summary; false where the
// five-makers are too many to keep, or where a five of the knower's, which does not end the
// game where the base sums outweigh its bonus, stands already and decides every leaf.
template <Evaluation Model>
bool Search::predictFive(const LeafParent& parent, Cell moved, const PatternSummary& after,
                         Score threshold, Score& bestModel, PatternSummary& predicted) {
    if (threshold != infScore || after.fives != 0) return false;
    keyReplies<Model>(parent);
    const int opponent = -parent.side;
    bool found = false;
    forEachFiveLeaf(parent, moved, after, [&](const PatternSummary& leaf) {
        const Score v = opponent * Model(leaf, parent.step + 2, 0);
        if (!found || v > bestModel) {  // of equal leaves the first is predicted
            found = true;
            bestModel = v;
            predicted = leaf;
        }
        return v < threshold;
    });
    return found;
}

// The reply that the model predicts below the knower's child `moved`, without scanning all the
// leaves: where neither a five nor a four of the knower is on the board, a far reply's model
// value is its base change and the child's base sum, so the best ranked far reply is the best
// of the far ones, and the leaves near the stone and the five-makers are scored one by one.
// Sets the predicted leaf's model value, from the opponent's side, and its summary; false
// where the ranking cannot tell.
template <Evaluation Model>
bool Search::predictFromRanking(const LeafParent& parent, Cell moved, const PatternSummary& after,
                                NearShifts& near, Score threshold, Score& bestModel,
                                PatternSummary& predicted) {
    const int opponent = -parent.side;
    if (after.fives != 0 || foursOf(after, parent.side) != 0) return false;
    keyReplies<Model>(parent);
    const std::optional<RankedReply> far = farthestReply(parent, moved);
    if (!far) return false;
    const int leafStep = parent.step + 2;
    // The best so far and its place in scan order; of equal values the earlier is predicted,
    // and the first to reach the threshold is predicted whatever follows.
    int bestAt = ReplyTable::index({16, 16});
    bool reached = false;
    const auto consider = [&](Cell cell, const PatternSummary& leaf, Score v) {
        const int at = ReplyTable::index(cell);
        const bool better =
            reached ? (v >= threshold && at < bestAt)
                    : v >= threshold || v > bestModel || (v == bestModel && at < bestAt);
        if (!better) return;
        reached = v >= threshold;
        bestModel = v;
        bestAt = at;
        predicted = leaf;
    };
    if (far->key > -unbounded) {
        const Cell cell = far->cell;
        const PatternSummary leaf = after + replies_.change(opponent, cell);
        ++nodes;
        consider(cell, leaf, opponent * Model(leaf, leafStep, 0));
    }
    forEachNearLeaf(parent, moved, near, [&](Cell cell, const PatternSummary& change) {
        ++nodes;
        const PatternSummary leaf = after + change;
        consider(cell, leaf, opponent * Model(leaf, leafStep, 0));
        return true;
    });
    return bestAt != ReplyTable::index({16, 16});
}

// Keys the parent's replies by what they add to the base sum of Value, from the replying side,
// and notes apart the cells where a reply makes five.
template <Evaluation Value>
void Search::keyReplies(const LeafParent& parent) {
    if (parent.keyed) return;
    parent.keyed = true;
    const int reply = -parent.side;
    for (int i = 0; i < parent.list.size(); ++i) {
        const Candidate& c = parent.list.inScanOrder(i);
        const PatternSummary& change = replies_.change(reply, {c.x, c.y});
        parent.keys[i] = change.fives != 0 ? noKey : reply * Value(change, parent.step, 1);
        if (change.fives == 0 || parent.fiveCount < 0) continue;
        if (parent.fiveCount == static_cast<int>(parent.fiveMakers.size()))
            parent.fiveCount = -1;  // too many to score one by one: nothing is bounded
        else
            parent.fiveMakers[parent.fiveCount++] = {c.x, c.y};
    }
}

// The keyed reply with the largest key among those far from the child's stone `moved`, sharing
// no window with it, and no five-maker; key -unbounded when there is none; empty when the
// five-makers are too many. The first child asks the keys themselves; from the second on, the
// few best keys are ranked and asked first.
std::optional<Search::RankedReply> Search::farthestReply(const LeafParent& parent,
                                                         Cell moved) const {
    if (parent.fiveCount < 0) return {};
    if (parent.farAsked++ == 0) return bestFarKeyed(parent, moved);
    rankKeys(parent);
    for (int i = 0; i < parent.topCount; ++i)
        if (!sharesWindow(parent.top[i].cell, moved)) return parent.top[i];
    return bestFarKeyed(parent, moved);
}

Search::RankedReply Search::bestFarKeyed(const LeafParent& parent, Cell moved) const {
    RankedReply best{{}, -unbounded};
    for (int i = 0; i < parent.list.size(); ++i) {
        if (parent.keys[i] == noKey || parent.keys[i] <= best.key) continue;
        const Candidate& c = parent.list.inScanOrder(i);
        if (!sharesWindow({c.x, c.y}, moved)) best = {{c.x, c.y}, parent.keys[i]};
    }
    return best;
}

// Keeps the best keys in top, best first.
void Search::rankKeys(const LeafParent& parent) const {
    if (parent.topCount >= 0) return;
    parent.topCount = 0;
    for (int i = 0; i < parent.list.size(); ++i) {
        if (parent.keys[i] == noKey) continue;
        const Candidate& c = parent.list.inScanOrder(i);
        keepBest(parent.top, parent.topCount, {{c.x, c.y}, parent.keys[i]});
    }
}

// Calls visit(cell, change) for the leaves below the parent's child `moved` whose change is
// not bounded with the far ones: the candidates near the stone, sharing a window with it, and
// the cells where a reply makes five; change is what the reply there adds to the child's
// summary. It stops when visit returns false.
template <typename Visit>
void Search::forEachNearLeaf(const LeafParent& parent, Cell moved, NearShifts& near,
                             Visit&& visit) {
    const int reply = -parent.side;
    for (int d = 0; d < 4; ++d) {
        std::uint32_t cells = lines_.candidatesAfter(moved, d);
        if (cells == 0) continue;
        const LineShift& shift = near.line(d);
        for (; cells != 0; cells &= cells - 1) {
            const int t = std::countr_zero(cells) - 4;
            const Cell cell = alongLine(moved, d, t);
            if (!visit(cell, replies_.change(reply, cell) + shift.at(t))) return;
        }
    }
    for (int i = 0; i < parent.fiveCount; ++i) {
        const Cell cell = parent.fiveMakers[i];
        if (cell == moved || sharesWindow(cell, moved)) continue;  // met on the lines above
        if (!visit(cell, replies_.change(reply, cell))) return;
    }
}

// Calls visit(cell, summary) for the leaves below the parent's child `moved`, in scan order,
// while it returns true: every candidate of the position with the child's stone, and the
// summary with a stone of the replying colour there. near holds what the child's stone changes
// in the replies' entries on its lines.
template <typename Visit>
void Search::forEachLeafBelow(const LeafParent& parent, Cell moved, const PatternSummary& after,
                              NearShifts& near, Visit&& visit) {
    const int reply = -parent.side;
    const auto visitLeaf = [&](Cell cell) {
        const PatternSummary leaf = after + replies_.change(reply, cell);
        const LinePlace place = linePlace(moved, cell);
        return visit(cell, place.found() ? leaf + near.line(place.line).at(place.distance) : leaf);
    };
    std::array<Cell, 8> fresh;
    const int freshCount = freshNeighbours(moved, fresh);
    int f = 0;
    for (int i = 0; i < parent.list.size(); ++i) {
        const Candidate& c = parent.list.inScanOrder(i);
        const Cell cell{c.x, c.y};
        for (; f < freshCount && ReplyTable::index(fresh[f]) < ReplyTable::index(cell); ++f)
            if (!visitLeaf(fresh[f])) return;
        if (cell != moved && !visitLeaf(cell)) return;
    }
    for (; f < freshCount; ++f)
        if (!visitLeaf(fresh[f])) return;
}

// The empty neighbours of the empty cell `stone` that no stone is beside, in scan order: a
// stone there makes candidates of them. Returns how many there are.
int Search::freshNeighbours(Cell stone, std::array<Cell, 8>& fresh) const {
    int count = 0;
    for (int x = stone.x - 1; x <= stone.x + 1; ++x)
        for (int y = stone.y - 1; y <= stone.y + 1; ++y)
            if (onBoard(x, y) && pos_.stone(x, y) == 0 && pos_.neighbours(x, y) == 0)
                fresh[count++] = {x, y};
    return count;
}

void Search::place(Cell cell, int c) {
    replies_.placing(pos_, cell, c);
    pos_.addStone(cell.x, cell.y, c);
    lines_.placed(pos_, cell);
}

void Search::lift(Cell cell, int c) {
    pos_.removeStone(cell.x, cell.y, c);
    replies_.lifted(pos_, cell, c);
    lines_.lifted(pos_, cell);
}

// Moves that score best at once are tried first: they make fives and fours, and block the
// other side's. The roots order all their children, the inner nodes bring the best forward.
template <Evaluation Value>
void Search::orderByLeafValue(CandidateList& list, const PatternSummary& summary, int side,
                              int step) {
    list.orderBy([&](const Candidate& c) { return leafKey<Value>(summary, c, side, step); });
}

template <Evaluation Value>
void Search::bestLeafFirst(CandidateList& list, const PatternSummary& summary, int side, int step) {
    list.bestFirst([&](const Candidate& c) { return leafKey<Value>(summary, c, side, step); });
}

template <Evaluation Value>
Score Search::leafKey(const PatternSummary& summary, const Candidate& c, int side, int step) {
    return side * Value(summary + replies_.change(side, {c.x, c.y}), step + 1, 0);
}

}  // namespace tarnwick
