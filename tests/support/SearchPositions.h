#pragma once

// Positions for the tests that compare searches: reproducible random games, diagrams, and the
// hand-made positions where the early stops, the four tests and the tie-breaks decide.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Stones.h"
#include "board/Position.h"
#include "board/Rules.h"
#include "players/BenchPositions.h"

namespace tarnwick::testing {

using Stones = std::vector<Stone>;

// The long comparisons run only when TARNWICK_LONG_CHECKS is 1.
inline bool longChecks() {
    const char* flag = std::getenv("TARNWICK_LONG_CHECKS");
    return flag != nullptr && std::string(flag) == "1";
}

// std::mt19937 is specified to the bit; the standard distributions are not, so the draws are
// made here and the positions are the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    std::mt19937 engine_;
};

inline Position positionOf(const Stones& stones) {
    return place(stones);
}

// The board as a diagram, for failure messages.
inline std::string describe(const Stones& stones) {
    std::array<std::array<int, boardSize + 1>, boardSize + 1> cell{};
    for (const Stone& s : stones) cell[s.x][s.y] = s.c;
    std::ostringstream out;
    out << stones.size() << " stones, " << (stones.size() % 2 == 0 ? "black" : "white")
        << " to move (x across, y down; X black, O white):\n";
    for (int y = 1; y <= boardSize; ++y) {
        out << (y < 10 ? " " : "") << y << ' ';
        for (int x = 1; x <= boardSize; ++x) out << ".XO"[(3 + cell[x][y]) % 3];
        out << '\n';
    }
    return out.str();
}

// The stones of a diagram ('X' black, 'O' white, anything else empty) whose top-left character
// lies on (left, top).
inline Stones fromDiagram(int left, int top, const std::vector<std::string>& rows) {
    Stones stones;
    for (int dy = 0; dy < static_cast<int>(rows.size()); ++dy)
        for (int dx = 0; dx < static_cast<int>(rows[dy].size()); ++dx)
            if (rows[dy][dx] == 'X' || rows[dy][dx] == 'O')
                stones.push_back({left + dx, top + dy, rows[dy][dx] == 'X' ? black : white});
    return stones;
}

// A full board without a five: colours in diagonal bands two cells wide; then stones are lifted
// so that the given number of cells stay empty.
inline Stones nearlyFullBoard(int emptyCells) {
    Stones stones;
    const std::array<Cell, 3> holes{{{8, 8}, {3, 12}, {12, 4}}};
    for (int x = 1; x <= boardSize; ++x)
        for (int y = 1; y <= boardSize; ++y) {
            bool hole = false;
            for (int i = 0; i < emptyCells; ++i) hole |= holes[i].x == x && holes[i].y == y;
            if (!hole) stones.push_back({x, y, (x + 2 * y) % 4 < 2 ? black : white});
        }
    return stones;
}

// A random legal game of count stones, black first, gathered around the centre (half of the
// games) or around a corner or the middle of an edge, densely enough to hold threes and fours;
// none holds a five.
inline Stones randomGame(Dice& dice, int count) {
    constexpr std::array<Cell, 9> anchors{
        {{8, 8}, {1, 1}, {15, 1}, {1, 15}, {15, 15}, {8, 1}, {1, 8}, {15, 8}, {8, 15}}};
    for (;;) {
        const Cell anchor = dice.below(2) == 0 ? anchors[0] : anchors[dice.between(1, 8)];
        int spread = 1;
        while ((2 * spread + 1) * (2 * spread + 1) < 2 * count + 4) ++spread;
        // Only a quarter of the square around a corner lies on the board, half of it at an edge.
        if (anchor.x != 8 && anchor.y != 8)
            spread = spread * 2;
        else if (anchor.x != 8 || anchor.y != 8)
            spread = spread * 3 / 2;
        Position pos;
        Stones stones;
        while (static_cast<int>(stones.size()) < count) {
            const int x = anchor.x + dice.between(-spread, spread);
            const int y = anchor.y + dice.between(-spread, spread);
            if (!onBoard(x, y) || pos.stone(x, y) != 0) continue;
            const int c = stones.size() % 2 == 0 ? black : white;
            pos.addStone(x, y, c);
            stones.push_back({x, y, c});
        }
        if (!holdsFive(pos)) return stones;
    }
}

// count random games of 1 to maxStones stones.
inline std::vector<Stones> randomGames(std::uint32_t seed, int count, int maxStones) {
    Dice dice(seed);
    std::vector<Stones> games;
    for (int i = 0; i < count; ++i) games.push_back(randomGame(dice, dice.between(1, maxStones)));
    return games;
}

// The stones of positions given by their moves, which alternate from black.
inline std::vector<Stones> stonesOf(const std::vector<BenchPosition>& positions) {
    std::vector<Stones> all;
    for (const BenchPosition& position : positions) {
        Stones stones;
        int colour = black;
        for (const auto& [x, y] : position.stones) {
            stones.push_back({x, y, colour});
            colour = -colour;
        }
        all.push_back(stones);
    }
    return all;
}

// Positions reached by play: a random opening continued by the computers, with random moves
// now and then; they hold the threats that real games hold.
inline std::vector<Stones> playedPositions(std::uint32_t seed, int count) {
    return stonesOf(middleGamePositions(seed, count));
}

struct Handmade {
    const char* name;
    Stones stones;
};

inline std::vector<Handmade> handmadePositions() {
    return {
        {"closed black four, black to move", fromDiagram(4, 6, {"OXXXX.", ".O.O", "..O"})},
        {"open black four, black to move", fromDiagram(4, 6, {".XXXX.", "", "O.O.O.O"})},
        {"black four on the edge, black to move", fromDiagram(1, 1, {"XXXX.", "OOO.O"})},
        {"white four, black to move must block", fromDiagram(5, 5, {"XOOOO.", "..X", "X....X"})},
        {"white four, white to move", fromDiagram(5, 5, {"XOOOO.", "..X..X", "X.X"})},
        {"open white four, black to move: every move loses to a five",
         fromDiagram(4, 6, {".OOOO.", "", "X.X.X.X"})},
        {"both sides with fours, black to move", fromDiagram(3, 4, {"OXXXX.", "", "XOOOO."})},
        {"both sides with fours, white to move", fromDiagram(3, 4, {"OXXXX.", "", "XOOOO.", ".X"})},
        {"black open three, black to move", fromDiagram(5, 7, {"..XXX..", "", "..O.O", "...O"})},
        {"black open three and a closed four, black to move",
         fromDiagram(2, 3, {"...XXX..", "", ".OXXXX.", "", "O.O.O.O", "...O.O"})},
        {"white open three and a closed four, white to move",
         fromDiagram(2, 3, {"...OOO..", "", ".XOOOO.", "", "X.X.X.X", "...X.X", "X"})},
        {"both open threes, white to move", fromDiagram(4, 4, {".XXX.", "", ".OOO.", "", "X"})},
        {"white open three, black to move", fromDiagram(5, 6, {"..OOO..", "", "..X.X.X"})},
        {"one white stone makes two closed fours, black to move",
         fromDiagram(4, 4, {"....X", "....O", "....O", "....O", "XOOO.", "", "", "X.X.X.X"})},
        {"one white stone makes two fours with one empty cell, black to move",
         fromDiagram(3, 8, {"XOOO..O", "", "", "X.X.X"})},
        {"black split four makes six", fromDiagram(3, 9, {"XXX.XX", "", "O.O.O.O", "", "O"})},
        {"black nine with a gap makes five fives",
         fromDiagram(3, 3, {"XXXX.XXXX", "O.O.O.O.O", "O.O.O"})},
        {"one stone: every reply ties", {{8, 8, black}}},
        {"two stones side by side", fromDiagram(7, 8, {"XO"})},
        {"symmetric corner", fromDiagram(1, 1, {"XO", "OX"})},
        {"224 stones, black to move", nearlyFullBoard(1)},
        {"223 stones, white to move", nearlyFullBoard(2)},
        {"222 stones, black to move", nearlyFullBoard(3)},
    };
}

}  // namespace tarnwick::testing
