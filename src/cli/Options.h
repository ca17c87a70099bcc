#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "players/PlayerKind.h"

namespace tarnwick::cli {

// The players' names on the command line: A, B, A-knows-B, B-knows-A.
PlayerKind parsePlayer(const std::string& name, const std::string& option);
// Adds an option naming a player (of the colour, when one is given); parsePlayer reads it once
// the command line is parsed.
CLI::Option* addPlayerOption(CLI::App& command, const std::string& name, std::string& player,
                             const std::string& colour = "");
// Adds a depth option that accepts 1..maxSearchDepth: deeper searches could overflow a score.
CLI::Option* addDepthOption(CLI::App& command, const std::string& name, int& depth,
                            const std::string& description);

}  // namespace tarnwick::cli
