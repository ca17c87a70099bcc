#include "players/ReplySpread.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "board/NearStones.h"
#include "players/PatternSummary.h"

namespace tarnwick {

Score replySpread(const Position& pos, const ReplyTable& replies, int knower, bool ownIsA) {
    const int opponent = -knower;
    const int knowerStep = Position::codeStep(knower);
    const auto apart = [&](int code) {
        return weighedApart(shareChange(opponent, code), knower, ownIsA);
    };
    // The knower's stone shares at most four windows with the reply. It raises what one of
    // them weighs apart by at most `raise`, but for a window of the opponent's three, which the
    // reply turns into a four unless the knower's stone stands there: by `blocked`.
    const int three = 3 * Position::codeStep(opponent);
    Score raise = 0;
    for (int knowers = 0; knowers <= 2; ++knowers)
        for (int opponents = 0; knowers + opponents <= 3; ++opponents) {
            const int code = knowers * knowerStep + opponents * Position::codeStep(opponent);
            if (code != three) raise = std::max(raise, apart(code + knowerStep) - apart(code));
        }
    const Score blocked = std::max(0, apart(three + knowerStep) - apart(three));
    const CellRows near = nearStones(pos, 2);
    Score spread = std::numeric_limits<Score>::min();
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y) {
            if (!holds(near, {x, y}) || pos.stone(x, y) != 0) continue;
            const PatternSummary& change = replies.change(opponent, {x, y});
            spread = std::max(spread, weighedApart(change, knower, ownIsA) + 4 * raise +
                                          foursOf(change, opponent) * blocked);
        }
    assert(spread != std::numeric_limits<Score>::min());  // pos holds a stone
    return spread;
}

}  // namespace tarnwick
