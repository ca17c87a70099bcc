#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "board/Position.h"
#include "game/Game.h"
#include "records/PlayablePosition.h"

namespace tarnwick::test {

// Plays stones straight onto the game's board, each through placeStone.
inline void putStones(Game& game, const std::vector<RecordedMove>& moves) {
    for (const auto& m : moves) game.placeStone(m.x, m.y, m.colour);
}

// The position that history rows 1..stepNum make on an empty board: what the game's tables
// must hold.
inline Position positionFromHistory(const GameState& s) {
    return positionOf(std::span(s.history).subspan(1, s.stepNum()));
}

// A filling of the board without five in a row anywhere: rows repeat black, black, white,
// white, and each row is shifted by two against the one above. Every window of the full
// board holds both colours.
inline int drawPatternColour(int x, int y) {
    return (x + 2 * y) % 4 < 2 ? black : white;
}

// The pattern's stones on every cell, column by column, except those left empty; at most
// count of them.
inline std::vector<RecordedMove> drawPatternMoves(const std::vector<Cell>& leftEmpty,
                                                  int count = maxStones) {
    std::vector<RecordedMove> moves;
    for (int x = 1; x <= boardSize; ++x) {
        for (int y = 1; y <= boardSize; ++y) {
            if (static_cast<int>(moves.size()) == count) return moves;
            if (std::find(leftEmpty.begin(), leftEmpty.end(), Cell{x, y}) != leftEmpty.end()) {
                continue;
            }
            moves.push_back({drawPatternColour(x, y), x, y});
        }
    }
    return moves;
}

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tarnwick::test
