#pragma once

#include <string_view>

#include "records/SgfGame.h"

namespace tarnwick {

// The kinds of game file the program reads and writes: its own record, an SGF game and the
// .psq move list of gomoku managers.
enum class GameFileFormat { record, sgf, psq };

// Known by the content, never by the name: an SGF game tree or a .psq first line; anything
// else is read as a record.
GameFileFormat formatOf(std::string_view text);

// Reads a game file of any of the three formats.
RecordReadResult parseGameFile(const std::string& text);

// The file text of a record in a format; info goes into an SGF game tree only.
GameText formatGameFile(const GameRecord& record, GameFileFormat format,
                        const SgfGameInfo& info = {});

}  // namespace tarnwick
