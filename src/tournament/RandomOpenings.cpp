#include "tournament/RandomOpenings.h"

#include <cmath>

namespace tarnwick {

namespace {

// The colour of the opening's stone number j (2..6): white for even j, black for odd.
constexpr int openingColour(int j) {
    return j % 2 == 0 ? white : black;
}

}  // namespace

Opening OpeningDraw::next() {
    std::array<std::array<bool, boardSize + 1>, boardSize + 1> taken{};
    taken[centreCell.x][centreCell.y] = true;
    Opening opening;
    for (Cell& stone : opening) {
        do {
            stone.x = 5 + static_cast<int>(std::floor(5 * unit() + 1));
            stone.y = 6 + static_cast<int>(std::floor(4 * unit() + 1));
        } while (taken[stone.x][stone.y]);
        taken[stone.x][stone.y] = true;
    }
    return opening;
}

GameRecord openingRecord(const Opening& opening) {
    GameRecord record;
    record.moves.push_back({black, centreCell.x, centreCell.y});
    for (int j = 2; j <= 6; ++j) {
        record.moves.push_back({openingColour(j), opening[j - 2].x, opening[j - 2].y});
    }
    // The last user move hands the turn to black, the colour the record gives the user.
    record.userColor = black;
    return record;
}

}  // namespace tarnwick
