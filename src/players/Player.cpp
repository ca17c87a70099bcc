#include "players/Player.h"

namespace tarnwick {

PlayerKind modelledOpponent(PlayerKind kind) {
    return playsForA(kind) ? PlayerKind::computerB : PlayerKind::computerA;
}

MoveChoice chooseMove(Search& search, Position& pos, PlayerKind kind, int depth) {
    return chooseMove(search, pos, kind, depth, modelledOpponent(kind));
}

MoveChoice chooseMove(Search& search, Position& pos, PlayerKind kind, int depth,
                      PlayerKind opponent) {
    const int step = pos.stepNum;
    const int colour = sideToMove(step + 1);
    // The knower's kind may, in a contrived game, play both colours.
    const KnowerSides knower{colour == black || opponent == kind,
                             colour == white || opponent == kind};
    // A root that returns at once writes nothing; clearing the entry keeps stale cells out.
    search.bestX[step] = 0;
    search.bestY[step] = 0;
    Score score = 0;
    switch (kind) {
        case PlayerKind::computerA:
            score = search.searchA(step, depth);
            break;
        case PlayerKind::computerB:
            score = search.searchB(step, depth);
            break;
        case PlayerKind::aKnowsB:
            score = search.searchAKnowsB(step, depth, knower).ownScore;
            break;
        case PlayerKind::bKnowsA:
            score = search.searchBKnowsA(step, depth, knower).ownScore;
            break;
        case PlayerKind::user:
            break;
    }
    pos.stepNum = step;
    return {search.bestX[step], search.bestY[step], score};
}

}  // namespace tarnwick
