#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "board/NearStones.h"
#include "board/Position.h"
#include "players/CandidateList.h"
#include "players/Evaluation.h"
#include "players/KeepBest.h"
#include "players/KnowerGap.h"
#include "players/KnowerSides.h"
#include "players/LineMasks.h"
#include "players/MoveChoice.h"
#include "players/PatternSummary.h"
#include "players/PlayerKind.h"
#include "players/ReplyGap.h"
#include "players/ReplyTable.h"
#include "players/SecondStoneGap.h"

namespace tarnwick {

// The computer players' searches, pruned but exact: every answer (cell, score and model score)
// is the one the straightforward full-width search (ReferenceSearch) gives.
//
// A node's value is unusual in two ways, and the pruning respects both. It is the value of the
// first child in scan order that reaches the node's threshold (infScore while the side to move
// has a four of its own, winScore otherwise), and the best child's value only when none does;
// and of equal moves the root keeps the last in scan order (the first for a knowing player).
// So children may be tried in any order with alpha-beta windows, provided that no window hides
// whether a child reaches the threshold, and that once one does, the children before it in scan
// order are asked the same question.
//
// A knowing player's own value needs only part of the tree: at the knower's nodes it is found
// like a plain value from its children's own values; at the opponent's nodes it is the own
// value of the single reply that the model predicts, the first child in scan order with the
// best model value. The model value itself is a plain value of the model's evaluation.
//
// Stones are placed and lifted in place; the position and its stepNum are as before when a
// search returns. Nothing is allocated during a search.
class Search {
public:
    explicit Search(Position& pos) : pos_(pos) {}

    // The answer of a computer kind searching depth plies for the side to move, with
    // pos.stepNum stones on the board. Depth 0 chooses no cell and scores the position.
    MoveChoice choose(PlayerKind kind, int depth, KnowerSides knower);

    // Another thread may end a search early by setting *stop; the search then unwinds at once
    // and its answer is not to be used. Null (the default) lets every search run to its end.
    void setStopFlag(const std::atomic<bool>* stop) { stop_ = stop; }
    // Whether the last search was ended early by the stop flag.
    bool stopped() const { return stopped_; }

    // Nodes entered and leaves scored since construction; the benchmark's signature.
    std::uint64_t nodes = 0;

private:
    // Search windows are wider than scores, so that their ends never meet a real value.
    using Bound = std::int64_t;
    static constexpr Bound unbounded = std::int64_t{1} << 40;
    enum class Ties { keepLast, keepFirst };
    struct Choice {
        int scan = -1;  // the chosen child's place in scan order, -1 for none
        Score value = 0;
    };
    struct Prediction {
        int scan;                  // the predicted reply's place in scan order
        Score model;               // its model value, from the opponent's side
        std::optional<Score> own;  // where a ceiling settled the move, the bound of its own value
    };

    struct RankedReply {
        Cell cell;
        std::int64_t key;
    };
    using LineShift = ReplyTable::LineShift;
    using LineShifts = ReplyTable::LineShifts;
    struct RankedLeaf {
        Cell cell;
        std::int32_t key;
        PatternSummary change;
    };
    // The leaves two plies below a node three plies above them, once the reply `killer` of its
    // children's side is on the board: what a stone there adds to the node's summary, and the
    // best of them by what it adds to the base sum.
    // Set in full by rankKillerLeaves: no member has a default of its own, so that the nested
    // type counts as constructible where std::optional asks, before Search is complete.
    struct KillerLeaves {
        Cell killer;
        bool usable;        // false where a five-maker escapes the ranking
        LineShifts shifts;  // what the killer's stone changes in the entries on its lines
        // The killer's empty neighbours that no stone is beside: candidates only with it.
        int freshCount;
        std::array<Cell, 8> fresh;
        int count;
        std::array<RankedLeaf, 8> top;  // the best first
    };
    // The cells where the knower's stone may stand two plies below a knower's node, the empty
    // cells within two steps of a stone, keyed by what a stone of the knower adds to the base
    // sum there, and the best of them; for ownBoundTwoBelow, ranked when first needed.
    struct OwnLeaves {
        bool ranked = false;
        bool fiveMaker = false;  // a stone of the knower makes five on one of them
        CellRows within;  // the cells within two steps of a stone, stones too; set when ranked
        int count = 0;
        std::array<RankedReply, 8> top;  // the best first
        // The opponent's replies that make fours of it in two or more windows, with each four's
        // window and empty cell, a few of them at most; listed when first needed.
        struct Four {
            int window;
            Cell open;
        };
        struct Threat {
            Cell reply;
            int count;
            std::array<Four, 8> fours;
        };
        bool threatsListed = false;
        int threatCount = 0;
        std::array<Threat, 8> threats;
        std::optional<Score> lift;  // threesLift's, when first needed
    };
    // A node whose children are scored or searched. Two plies above the leaves, its children's
    // leaves are scored without placing the children's stones, and its replies (the leaves'
    // stones) keyed and ranked when first needed (keyReplies, farthestReply).
    struct LeafParent {
        LeafParent(int step, int side, const PatternSummary& summary, const CandidateList& list)
            : step(step), side(side), summary(summary), list(list) {}
        int step;
        int side;
        const PatternSummary& summary;
        const CandidateList& list;
        mutable bool keyed = false;
        mutable std::array<std::int32_t, maxStones> keys;  // by scan place; noKey for five-makers
        mutable int fiveCount = 0;                         // -1 when too many to keep
        mutable std::array<Cell, 8> fiveMakers{};
        mutable int farAsked = 0;
        mutable int topCount = -1;  // best keys kept in top, best first; -1 before ranking
        mutable std::array<RankedReply, 8> top;
        // Made when first asked: most nodes never rank them, and they are large.
        mutable std::optional<KillerLeaves> killerLeaves;
    };
    static constexpr std::int32_t noKey = std::numeric_limits<std::int32_t>::min();

    template <Evaluation Value>
    MoveChoice plainRoot(int step, int depth);
    template <Evaluation Own, Evaluation Model>
    MoveChoice knowingRoot(int step, int depth);

    // above, where given, holds the candidates of the parent node, and placed the stone put on
    // the board since.
    template <Evaluation Value, Evaluation Partner>
    Score alphaBeta(int step, int depth, Bound alpha, Bound beta,
                    const CandidateList* above = nullptr, Cell placed = {});
    template <Evaluation Own, Evaluation Model>
    Score knowerNode(int step, int depth, Bound alpha, Bound beta);
    template <Evaluation Own>
    Score ownBoundBelow(const PatternSummary& after, int knower, int step, Score lift);
    template <Evaluation Own>
    Score threesLift(const LeafParent& parent);
    template <Evaluation Own, Evaluation Model>
    std::optional<Score> ownBoundByFarReply(const LeafParent& parent, Cell moved,
                                            const PatternSummary& after,
                                            std::optional<Score>& spread);
    template <Evaluation Own>
    std::optional<Score> ownBoundTwoBelow(const LeafParent& parent, Cell moved, OwnLeaves& leaves,
                                          Bound alpha);
    template <Evaluation Own>
    void rankOwnLeaves(const LeafParent& parent, OwnLeaves& leaves);
    template <Evaluation Own>
    static constexpr Score mostAddedByStone();
    bool opponentWinsBelow(const LeafParent& parent, Cell moved, OwnLeaves& leaves);
    void listThreats(const LeafParent& parent, OwnLeaves& leaves);
    template <Evaluation Value, Evaluation Partner>
    std::optional<Score> terminalChild(const LeafParent& parent, const Candidate& move, int depth);
    template <Evaluation Value, Evaluation Partner>
    std::optional<Score> fiveByKiller(const LeafParent& parent, const Candidate& move, int depth,
                                      Bound alpha);
    template <Evaluation Value>
    std::optional<Score> refutedByKiller(const LeafParent& parent, const Candidate& move,
                                         Bound alpha);
    bool doubleFourBefore(const LeafParent& parent, Cell moved, Cell killer) const;
    template <typename Test>
    bool anyReplyBefore(const LeafParent& parent, Cell moved, Cell last, Test&& test) const;
    bool makesFourBeside(Cell cell, int c, Cell moved, Cell open) const;
    struct FiveCells {
        int count = 0;
        Cell first{};
    };
    FiveCells fiveCellsOf(const CandidateList& list, int c, Cell except) const;
    template <Evaluation Value>
    const KillerLeaves& rankKillerLeaves(const LeafParent& parent, Cell killer);
    template <Evaluation Value, Evaluation Partner>
    Score searchChild(const LeafParent& parent, const Candidate& move, int depth, Bound alpha,
                      Bound beta);
    // A knower's move at a root three to five plies above the leaves, whose prediction may
    // stop as soon as one reply's exact model value is known: the own value below the move lies
    // at most gap above the model value there (KnowerGap), and the prediction's model value is
    // at least that reply's. So where that value brings the bound down to alpha, the move
    // cannot beat the window, whichever reply is predicted.
    struct GapCeiling {
        Score gap;
        Bound alpha;
        bool reached = false;  // whether a reply settled the move
        // Where set, the gap is asked of the second stones (SecondStoneGap) when a reply first
        // asks: the move stands by then, and its entries hold it.
        struct SecondStones {
            const SecondStoneGap* gap;
            PatternSummary after;
            Cell moved;
        };
        std::optional<SecondStones> stones{};
        // Whether a reply's exact model value, from the opponent's side, settles the move; its
        // threshold is winScore, as no four stands after the move.
        bool settles(Score replyModel) {
            if (replyModel <= -winScore) return false;
            const Bound most = alpha + std::min(replyModel, winScore);
            if (stones) {
                const std::optional<Score> found =
                    stones->gap->below(stones->after, stones->moved, alpha);
                stones.reset();
                gap = found ? *found : scoreLimit;
            }
            return Bound{gap} <= most;
        }
        // The bound of the own value below the move once that reply has settled it.
        Score ownBound(Score replyModel) const {
            return static_cast<Score>(std::max(Bound{gap} - std::min(replyModel, winScore), alpha));
        }
    };
    // A knower's move at a root four plies above the leaves, whose prediction passes over the
    // replies that cannot bring its own value above alpha, predicted or not. Once a reply's
    // exact model value is known, the predicted reply leaves the knower no better a model value;
    // and the own value below a reply lies at most its ReplyGap bound above its model value,
    // while that stays under winScore. So a reply whose bound brings that value down to alpha
    // matters only where a reply not passed over leaves the move above alpha: then the
    // replies passed over are asked whether one of them is predicted instead.
    struct PassedReplies {
        explicit PassedReplies(Bound alpha) : alpha(alpha) {}
        Bound alpha;
        std::optional<ReplyGap> gap;    // made when first asked
        std::bitset<maxStones> passed;  // by scan place
        // Whether they left the move at most alpha: its model value is then a lower bound.
        bool settled = false;
    };
    // Whether a knower's moves at a root depth plies above the leaves predict so. Computer A's
    // knower seldom could: its own value counts the windows of a lone stone, which the model
    // does not, so the bound lies far above the model values and costs more than it saves.
    template <Evaluation Own>
    static constexpr bool passesOverReplies(int depth) {
        return depth == 4 && Own == static_cast<Evaluation>(evaluateB);
    }
    template <Evaluation Own>
    bool passesOver(PassedReplies& passed, const LeafParent& node, const Candidate& reply,
                    Bound lower);
    template <Evaluation Model, Evaluation Own>
    bool passedReplyPredicted(const PassedReplies& passed, const LeafParent& node, int depth,
                              int predicted, Score predictedModel);
    template <Evaluation Own>
    std::optional<Score> gapBelow(const LeafParent& parent, Cell moved, int depth, Bound alpha,
                                  std::optional<KnowerGap>& gap);
    template <Evaluation Own>
    std::optional<GapCeiling> gapCeiling(const LeafParent& parent, const Candidate& move,
                                         Bound alpha, std::optional<KnowerGap>& gap);
    template <Evaluation Own>
    std::optional<GapCeiling> secondStoneCeiling(const LeafParent& parent, const Candidate& move,
                                                 Bound alpha, std::optional<SecondStoneGap>& gap);
    template <Evaluation Own, Evaluation Model>
    Score opponentChild(const LeafParent& parent, const Candidate& move, int depth, Bound alpha,
                        Bound beta, Score& model, GapCeiling* ceiling = nullptr,
                        PassedReplies* passed = nullptr);
    template <Evaluation Own, Evaluation Model>
    Score opponentNode(int step, int depth, Bound alpha, Bound beta, Score& model,
                       const CandidateList& above, Cell placed, GapCeiling* ceiling,
                       PassedReplies* passed);
    template <Evaluation Own, Evaluation Model>
    Prediction predictedReply(int step, int depth, const PatternSummary& summary,
                              CandidateList& list, GapCeiling* ceiling, PassedReplies* passed);
    template <Evaluation Model, Evaluation Partner>
    std::optional<Prediction> firstFiveReply(int step, const PatternSummary& summary,
                                             const CandidateList& list);
    static std::optional<Score> lostToFour(int depth, Bound alpha);
    struct EndingFive {
        Cell cell;
        PatternSummary after;  // the summary once the move and the five stand
    };
    std::optional<EndingFive> endingFiveBelow(const LeafParent& parent, Cell moved) const;
    struct FiveBelow {
        Score own;    // from the knower's side
        Score model;  // from the opponent's side
    };
    template <Evaluation Own, Evaluation Model>
    std::optional<FiveBelow> lostToFive(const LeafParent& parent, Cell moved, int depth,
                                        const EndingFive& five);
    bool fiveComesFirst(const LeafParent& parent, Cell moved, Cell five) const;
    bool noFiveBelow(const LeafParent& parent, Cell moved) const;
    // How much a root knows of a child's model value.
    enum class ModelKnown : std::uint8_t { no, exactly, atLeast };
    template <Evaluation Own, Evaluation Model>
    std::optional<Score> boundByModel(const LeafParent& parent, const Candidate& move, int depth,
                                      Bound alpha, std::optional<KnowerGap>& gap, Score& model,
                                      std::optional<GapCeiling>& ceiling);
    template <Evaluation Own, Evaluation Model>
    Score modelRefutation(const LeafParent& parent, Cell moved, const PatternSummary& after,
                          int depth, Bound needed);
    template <Evaluation Own, Evaluation Model>
    Score rootModel(const LeafParent& parent, int depth, const std::array<Score, maxStones>& models,
                    const std::array<ModelKnown, maxStones>& known);

    // Whether a child of a node may reach the node's threshold; built by reachTest. Where it
    // tells, a root or a prediction tries the children that may first, and once one child has
    // reached the threshold, only those before it that may are asked again.
    struct ReachTest {
        const Search& search;
        const LeafParent& node;
        bool tells;                          // false where every child may
        bool someMay;                        // false where it tells that none may
        std::optional<FiveCells> fiveCells;  // the node side's, counted when first asked
        bool operator()(const Candidate& child);
    };
    ReachTest reachTest(const LeafParent& node, int depth, Score threshold) const;

    template <typename OrderChildren, typename ChildValue>
    Score thresholdValue(CandidateList& list, Cell& killer, Score threshold, Bound alpha,
                         Bound beta, OrderChildren&& order, ChildValue&& child, ReachTest mayReach);
    template <typename ChildValue>
    Choice bestChild(const CandidateList& list, Score threshold, Ties ties, ChildValue&& child,
                     ReachTest mayReach);
    template <typename ChildValue>
    Choice firstToReachBefore(const CandidateList& list, int before,
                              const std::array<bool, maxStones>& tried, Score threshold, Bound beta,
                              ChildValue&& child, ReachTest& mayReach);

    template <Evaluation Value>
    Score leafValue(const PatternSummary& summary, Cell cell, int side, int leafStep);
    template <Evaluation Value>
    Score bestLeaf(const CandidateList& list, const PatternSummary& summary, int side, int step,
                   Score threshold, Bound beta);
    template <Evaluation Value, Evaluation Partner>
    Score leafChildValue(const LeafParent& parent, const Candidate& move, Bound alpha);
    // What a child's stone changes in the replies' entries on its lines, worked out line by
    // line when first asked: many children are settled before, and many leaves lie on few lines.
    class NearShifts {
    public:
        NearShifts(const Position& pos, Cell stone, int mover, int reply)
            : pos_(pos), stone_(stone), mover_(mover), reply_(reply) {}
        const LineShift& line(int d) {
            if ((ready_ & (1u << d)) == 0) {
                lines_.shifts[d] = ReplyTable::lineShift(pos_, stone_, d, mover_, reply_);
                ready_ |= 1u << d;
            }
            return lines_.shifts[d];
        }

    private:
        const Position& pos_;
        Cell stone_;
        int mover_;
        int reply_;
        unsigned ready_ = 0;  // a bit per line worked out
        // Left unset until asked, which most children never do.
        union Lines {
            Lines() {}
            LineShifts shifts;
        } lines_;
    };
    template <Evaluation Value>
    std::optional<Score> firstFiveBelow(const LeafParent& parent, Cell moved,
                                        const PatternSummary& after, Score threshold,
                                        Bound highest);
    template <typename Visit>
    void forEachFiveLeaf(const LeafParent& parent, Cell moved, const PatternSummary& after,
                         Visit&& visit);
    template <Evaluation Value>
    std::optional<Score> leavesFromRanking(const LeafParent& parent, Cell moved,
                                           const PatternSummary& after, NearShifts& near,
                                           Score threshold, Bound highest, Cell& killer);
    template <Evaluation Model>
    bool predictFive(const LeafParent& parent, Cell moved, const PatternSummary& after,
                     Score threshold, Score& bestModel, PatternSummary& predicted);
    template <Evaluation Model>
    bool predictFromRanking(const LeafParent& parent, Cell moved, const PatternSummary& after,
                            NearShifts& near, Score threshold, Score& bestModel,
                            PatternSummary& predicted);
    template <Evaluation Value>
    void keyReplies(const LeafParent& parent);
    std::optional<RankedReply> farthestReply(const LeafParent& parent, Cell moved) const;
    RankedReply bestFarKeyed(const LeafParent& parent, Cell moved) const;
    void rankKeys(const LeafParent& parent) const;
    template <typename Visit>
    void forEachNearLeaf(const LeafParent& parent, Cell moved, NearShifts& near, Visit&& visit);
    template <Evaluation Own, Evaluation Model>
    Score predictedLeafValue(const LeafParent& parent, const Candidate& move, Score& model);
    template <typename Visit>
    void forEachLeafBelow(const LeafParent& parent, Cell moved, const PatternSummary& after,
                          NearShifts& near, Visit&& visit);
    int freshNeighbours(Cell stone, std::array<Cell, 8>& fresh) const;
    void place(Cell cell, int c);
    void lift(Cell cell, int c);
    // Whether cell is a candidate once the stone `moved` is placed; called for every leaf.
    bool isCandidateAfter(Cell cell, Cell moved) const {
        if (cell.x == 0 || cell == moved || pos_.stone(cell.x, cell.y) != 0) return false;
        return pos_.neighbours(cell.x, cell.y) > 0 ||
               (std::abs(cell.x - moved.x) <= 1 && std::abs(cell.y - moved.y) <= 1);
    }
    template <Evaluation Value>
    void orderByLeafValue(CandidateList& list, const PatternSummary& summary, int side, int step);
    template <Evaluation Value>
    void bestLeafFirst(CandidateList& list, const PatternSummary& summary, int side, int step);
    template <Evaluation Value>
    Score leafKey(const PatternSummary& summary, const Candidate& c, int side, int step);

    // The score at which a node of the side to move stops: a five while that side has a four of
    // its own, else a win to come.
    Score thresholdFor(int side) const { return pos_.patterns(4, side) > 0 ? infScore : winScore; }
    bool stopRequested() {
        if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) stopped_ = true;
        return stopped_;
    }

    Position& pos_;
    // By evaluation (A, B) and step: the cell that last settled a node with that many stones.
    std::array<std::array<Cell, maxStones + 1>, 2> killers_{};
    template <Evaluation Value>
    Cell& killerFor(int step) {
        return killers_[Value == static_cast<Evaluation>(evaluateA) ? 0 : 1][step];
    }
    // The same for the replies that a model last predicted.
    std::array<std::array<Cell, maxStones + 1>, 2> predicted_{};
    template <Evaluation Model>
    Cell& predictedFor(int step) {
        return predicted_[Model == static_cast<Evaluation>(evaluateA) ? 0 : 1][step];
    }
    ReplyTable replies_;
    LineMasks lines_;
    const std::atomic<bool>* stop_ = nullptr;
    bool stopped_ = false;
};

}  // namespace tarnwick
