#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "board/GameResult.h"
#include "records/GameRecord.h"

namespace tarnwick {

// What an SGF game tree tells beside its moves. Empty texts are left out.
struct SgfGameInfo {
    std::string name;       // GN
    std::string black;      // PB
    std::string white;      // PW
    std::string result;     // RE: "B+", "W+", "Draw"
    int openingStones = 0;  // the first moves, which are marked as the opening
};

// The game result as SGF writes it: "B+" or "W+" for a five, "Draw"; empty while running.
std::string sgfResult(GameResult result);

using GameText = std::variant<std::string, RecordError>;

// One game tree of a gomoku game on the 15 x 15 board under freestyle rules, ending with a line
// end: the root node with the game's information, then a node per move. A move whose colour
// is neither 1 nor -1 is refused.
GameText formatSgfGame(const GameRecord& record, const SgfGameInfo& info);

// The moves of the main line of the first game tree of an SGF collection. A file that is not
// a gomoku game (GM[4]) of a 15 x 15 board (SZ[15]) under freestyle rules (RU absent, 0 or
// freestyle), that places setup stones or passes, or that breaks the SGF syntax is refused
// with the reason. The user plays black, as for a record without a user colour.
RecordReadResult parseSgf(std::string_view text);

// Whether text is SGF: after blanks, a game tree opens with "(" and ";".
bool looksLikeSgf(std::string_view text);

}  // namespace tarnwick
