/*
 * Holds the option helpers that the commands share, so that player names and depth limits are
 * worded and checked alike.
 */
#include "cli/Options.h"

#include "cli/CliError.h"
#include "players/Player.h"
#include "records/Quoting.h"

namespace tarnwick::cli {

// The option's name goes into the message, so that a user who gave both --black and --white sees
// which one is wrong.
PlayerKind parsePlayer(const std::string& name, const std::string& option) {
    if (const auto kind = playerFromName(name)) return *kind;
    throw UsageError(option + ": unknown player " + quotedField(name) +
                     "; the players are A, B, A-knows-B and B-knows-A");
}

CLI::Option* addPlayerOption(CLI::App& command, const std::string& name, std::string& player,
                             const std::string& colour) {
    // With the colour black the help text starts "black: A, B"; without a colour the prefix is
    // dropped.
    const std::string who = colour.empty() ? "" : colour + ": ";
    return command.add_option(name, player, who + "A, B, A-knows-B or B-knows-A")
        ->capture_default_str();
}

CLI::Option* addDepthOption(CLI::App& command, const std::string& name, int& depth,
                            const std::string& description) {
    // The default shown in the help is the value that depth holds at this call, so it must be set
    // beforehand.
    return command.add_option(name, depth, description)
        ->check(CLI::Range(1, maxSearchDepth)
                    .description("1 to " + std::to_string(maxSearchDepth) +
                                 " (deeper searches could overflow a score)"))
        ->capture_default_str();
}

}  // namespace tarnwick::cli
