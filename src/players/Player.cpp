#include "players/Player.h"

#include <cassert>

#include "players/ReferenceSearch.h"

namespace tarnwick {

namespace {

// The colours played by the side to move's kind, who is the knower of a knowing search. In a
// contrived game the knower's kind may play both colours.
KnowerSides knowerSides(const Position& pos, PlayerKind kind, PlayerKind opponent) {
    const int colour = sideToMove(pos.stepNum + 1);
    return {colour == black || opponent == kind, colour == white || opponent == kind};
}

}  // namespace

PlayerKind modelledOpponent(PlayerKind kind) {
    return playsForA(kind) ? PlayerKind::computerB : PlayerKind::computerA;
}

MoveChoice chooseMove(Search& search, Position& pos, PlayerKind kind, int depth) {
    return chooseMove(search, pos, kind, depth, modelledOpponent(kind));
}

MoveChoice chooseMove(Search& search, Position& pos, PlayerKind kind, int depth,
                      PlayerKind opponent) {
    const KnowerSides knower = knowerSides(pos, kind, opponent);
    // A knower facing its own kind follows its own and its model's rules at every node at once,
    // which no game between two different computers asks for: the full-width search answers.
    if (isKnowing(kind) && knower.black && knower.white)
        return chooseMoveByReference(pos, kind, depth, opponent, &search.nodes);
    return search.choose(kind, depth, knower);
}

MoveChoice chooseMoveByReference(Position& pos, PlayerKind kind, int depth, PlayerKind opponent,
                                 std::uint64_t* nodes) {
    assert(depth >= 0);
    const int step = pos.stepNum;
    const KnowerSides knower = knowerSides(pos, kind, opponent);
    ReferenceSearch search(pos);
    // A root that returns at once writes nothing; the cleared entry says so.
    search.bestX[step] = 0;
    search.bestY[step] = 0;
    MoveChoice choice;
    switch (kind) {
        case PlayerKind::computerA:
            choice.score = search.searchA(step, depth);
            break;
        case PlayerKind::computerB:
            choice.score = search.searchB(step, depth);
            break;
        case PlayerKind::aKnowsB: {
            const ScorePair pair = search.searchAKnowsB(step, depth, knower);
            choice.score = pair.ownScore;
            choice.modelScore = pair.modelScore;
            break;
        }
        case PlayerKind::bKnowsA: {
            const ScorePair pair = search.searchBKnowsA(step, depth, knower);
            choice.score = pair.ownScore;
            choice.modelScore = pair.modelScore;
            break;
        }
        case PlayerKind::user:
            break;
    }
    pos.stepNum = step;
    choice.x = search.bestX[step];
    choice.y = search.bestY[step];
    if (nodes != nullptr) *nodes += search.nodes;
    return choice;
}

}  // namespace tarnwick
