/*
 * Supplies positions for the searches to work on, either from a fixed table or by playing games
 * out from a seed. Both kinds are lists of cells without colours, which setUp replays onto a board
 * with black first. One random number stream decides a generated game's length, its opening cells
 * and its random candidates, so the result depends on the draws keeping their order.
 */
#include "players/BenchPositions.h"

#include <random>

#include "board/Rules.h"
#include "players/Player.h"

namespace tarnwick {

const std::vector<BenchPosition>& benchPositions() {
    static const std::vector<BenchPosition> positions{
        {"opening", {{8, 8}, {9, 9}, {7, 9}, {9, 7}, {9, 8}, {7, 8}}},
        {"black three", {{8, 8}, {8, 9}, {9, 8}, {10, 10}, {7, 8}, {6, 8}, {9, 9}, {7, 7}}},
        {"white four",
         {{8, 8}, {9, 7}, {7, 9}, {9, 8}, {10, 10}, {9, 9}, {6, 10}, {9, 10}, {5, 11}}},
        {"edge fight",
         {{2, 2}, {3, 3}, {2, 3}, {2, 4}, {3, 2}, {4, 2}, {1, 2}, {4, 4}, {5, 5}, {3, 4}}},
        {"crowded centre",
         {{8, 8},
          {9, 8},
          {8, 9},
          {8, 7},
          {7, 8},
          {9, 9},
          {9, 7},
          {7, 9},
          {10, 8},
          {6, 10},
          {7, 7},
          {10, 9},
          {6, 7},
          {11, 10}}},
        {"corner", {{15, 15}, {14, 14}, {14, 15}, {13, 15}, {15, 14}, {15, 13}, {12, 12}}},
        {"spread",
         {{8, 8},
          {4, 4},
          {12, 12},
          {4, 12},
          {12, 4},
          {8, 4},
          {4, 8},
          {12, 8},
          {8, 12},
          {6, 6},
          {10, 10},
          {6, 10}}},
    };
    return positions;
}

void setUp(const BenchPosition& bench, Position& pos) {
    pos.clear();
    int colour = black;
    for (const auto& [x, y] : bench.stones) {
        pos.addStone(x, y, colour);
        colour = -colour;
    }
    // The stone count also tells whose turn it is: the six stones of "opening" give an even 6, so
    // black moves next.
    pos.stepNum = static_cast<int>(bench.stones.size());
}

namespace {

// The standard distributions differ between libraries; plain remainders of std::mt19937 do not.
int below(std::mt19937& random, int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
}

// Plays one position; empty when the game ended in a five on the way.
std::vector<std::array<int, 2>> playedPosition(std::mt19937& random, int stones) {
    Position pos;
    Search search(pos);
    std::vector<std::array<int, 2>> played;
    while (static_cast<int>(played.size()) < stones) {
        const int colour = sideToMove(pos.stepNum + 1);
        int x = 0, y = 0;
        if (played.size() < 4) {
            // Cells 6 to 10 each way. Separate statements fix which coordinate is drawn first.
            x = 6 + below(random, 5);
            y = 6 + below(random, 5);
            // An occupied cell is drawn again: played has not grown, so the loop repeats the same
            // turn.
            if (pos.stone(x, y) != 0) continue;
        } else if (below(random, 4) == 0) {
            // At least four stones are down by now, so the list is not empty; below would
            // otherwise divide by zero.
            const CandidateList list(pos);
            const Candidate& c = list.inScanOrder(below(random, list.size()));
            x = c.x;
            y = c.y;
        } else {
            const PlayerKind kind = colour == black ? PlayerKind::computerA : PlayerKind::computerB;
            const MoveChoice choice = chooseMove(search, pos, kind, 2);
            x = choice.x;
            y = choice.y;
        }
        pos.addStone(x, y, colour);
        ++pos.stepNum;
        played.push_back({x, y});
        if (checkWin(pos, x, y, colour) != GameResult::running) return {};
    }
    return played;
}

}  // namespace

std::vector<BenchPosition> middleGamePositions(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::vector<BenchPosition> positions;
    while (static_cast<int>(positions.size()) < count) {
        // Lengths run from 12 to 12 + 18 = 30. A game that ended in a five comes back empty and
        // another replaces it, played from where the generator now stands.
        auto stones = playedPosition(random, 12 + below(random, 19));
        if (!stones.empty()) positions.push_back({"middle game", std::move(stones)});
    }
    return positions;
}

}  // namespace tarnwick
