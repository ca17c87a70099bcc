#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "players/CandidateList.h"

namespace tarnwick {
namespace {

// The candidates in scan order, as "x,y" with their scan places, to compare and print.
std::string describe(const CandidateList& list) {
    std::string text;
    for (int i = 0; i < list.size(); ++i) {
        const Candidate& c = list.inScanOrder(i);
        text +=
            std::to_string(c.x) + "," + std::to_string(c.y) + "#" + std::to_string(c.scan) + " ";
    }
    return text;
}

struct Layout {
    const char* name;
    std::vector<Cell> stones;
};

// A list taken from the parent's after one more stone must be the list a scan of the board
// gives, for a stone on every candidate: at the corners and edges, where the new neighbours
// run off the board, and where some of them already had a stone beside them.
TEST(CandidateList, ThePlacedStonesListIsTheScannedList) {
    std::vector<Layout> layouts{
        {"one stone in a corner", {{1, 1}}},
        {"one stone on an edge", {{8, 15}}},
        {"one stone in the middle", {{8, 8}}},
        {"stones two cells apart", {{6, 6}, {8, 6}, {6, 8}}},
        {"a cluster", {{7, 7}, {8, 8}, {7, 9}, {9, 7}, {8, 9}}},
        {"stones along the edges", {{1, 5}, {15, 9}, {4, 1}, {12, 15}}},
    };
    std::mt19937 random(7);
    Layout game{"a random game", {}};
    for (int i = 0; i < 60; ++i)
        game.stones.push_back({1 + int(random() % 15), 1 + int(random() % 15)});
    layouts.push_back(game);

    for (const Layout& layout : layouts) {
        Position pos;
        int colour = black;
        for (const Cell stone : layout.stones) {
            if (pos.stone(stone.x, stone.y) != 0) continue;
            pos.addStone(stone.x, stone.y, colour);
            colour = -colour;
        }
        const CandidateList before(pos);
        for (int i = 0; i < before.size(); ++i) {
            const Cell placed{before.inScanOrder(i).x, before.inScanOrder(i).y};
            pos.addStone(placed.x, placed.y, colour);
            EXPECT_EQ(describe(CandidateList(before, pos, placed)), describe(CandidateList(pos)))
                << layout.name << ", stone on " << placed.x << "," << placed.y;
            pos.removeStone(placed.x, placed.y, colour);
        }
    }
}

}  // namespace
}  // namespace tarnwick
