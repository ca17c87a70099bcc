#include "players/Player.h"

namespace tarnwick {

MoveChoice chooseMove(Search& search, Position& pos, PlayerKind kind, int depth) {
    const int step = pos.stepNum;
    const int colour = sideToMove(step + 1);
    // A root that returns at once writes nothing; clearing the entry keeps stale cells out.
    search.bestX[step] = 0;
    search.bestY[step] = 0;
    Score score = 0;
    switch (kind) {
        case PlayerKind::computerA: score = search.searchA(step, depth); break;
        case PlayerKind::computerB: score = search.searchB(step, depth); break;
        case PlayerKind::aKnowsB: score = search.searchAKnowsB(step, depth, colour).ownScore; break;
        case PlayerKind::bKnowsA: score = search.searchBKnowsA(step, depth, colour).ownScore; break;
        case PlayerKind::user: break;
    }
    pos.stepNum = step;
    return {search.bestX[step], search.bestY[step], score};
}

}  // namespace tarnwick
