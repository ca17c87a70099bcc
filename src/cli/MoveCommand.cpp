/*
 * Prints the one move that a chosen player makes in a recorded position. The record is loaded, its
 * stones are placed and checked, and a Search over that board picks the move; an empty board is
 * answered without searching.
 */
#include <iostream>
#include <memory>

#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/RecordedPosition.h"
#include "players/Player.h"
#include "records/Quoting.h"

namespace tarnwick::cli {

namespace {

struct MoveOptions {
    std::string record;
    std::string player = "A";
    int depth = 3;
};

void runMove(const MoveOptions& options) {
    // The name is parsed before the file is read, so a wrong player is reported first even if the
    // record is bad too.
    const PlayerKind kind = parsePlayer(options.player, "--player");
    const GameRecord record = loadRecord(options.record);
    Position pos;
    placePlayable(record, pos, options.record);
    // This has to come before the search, which has no stone to play next to on an empty board.
    if (pos.stepNum == 0) {
        // The computer opens an empty board on the centre without searching.
        std::cout << centreCell.x << ' ' << centreCell.y << " 0\n";
        return;
    }
    Search search(pos);
    const MoveChoice choice = chooseMove(search, pos, kind, options.depth);
    // The cause lies in the recorded position, so this counts as bad input and not as a failed
    // run.
    if (!choice.found())
        throw UsageError(printableName(options.record) + ": no stone to play next to");
    std::cout << choice.x << ' ' << choice.y << ' ' << choice.score << '\n';
}

}  // namespace

void addMoveCommand(CLI::App& app) {
    auto options = std::make_shared<MoveOptions>();
    auto* command = app.add_subcommand(
        "move",
        "Places the recorded stones on an empty board and prints the move that a player's\n"
        "search chooses for the side to move (black when the stone count is even) as\n"
        "'X Y SCORE': column, row, and the score from black's point of view.");
    command
        ->add_option("RECORD", options->record,
                     "game file: a record, an SGF game or a .psq move list")
        ->required();
    addPlayerOption(*command, "--player", options->player);
    addDepthOption(*command, "--depth", options->depth, "search depth in plies");
    command->callback([options] { runMove(*options); });
}

}  // namespace tarnwick::cli
