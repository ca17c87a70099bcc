#include "players/BenchPositions.h"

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
    pos.stepNum = static_cast<int>(bench.stones.size());
}

}  // namespace tarnwick
