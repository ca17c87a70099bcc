/*
 * Plays a recorded position on to its end between two chosen players, without a display, and
 * prints the moves that were added. The record is first checked on a separate board, then loaded
 * into a Game and stepped forward to its last stone; only after that are depths and players set
 * and the game started.
 */
#include <iostream>
#include <memory>

#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/RecordedPosition.h"
#include "game/Game.h"

namespace tarnwick::cli {

namespace {

struct GameOptions {
    std::string record;
    std::string black = "A";
    std::string white = "B";
    int depthA = 3;
    int depthB = 3;
};

void runGame(const GameOptions& options) {
    const PlayerKind blackKind = parsePlayer(options.black, "--black");
    const PlayerKind whiteKind = parsePlayer(options.white, "--white");
    const GameRecord record = loadRecord(options.record);
    // This board serves the check alone: placePlayable throws for a position that cannot be played
    // on, before a Game is set up.
    Position recorded;
    placePlayable(record, recorded, options.record);

    NullView view;
    Game game(view);
    game.startUp();
    // A reference, not a copy, so the loop and the printing below see what the game changes.
    const GameState& state = game.state();
    game.loadRecord(record);
    while (state.movesAhead > 0) game.stepForward();
    // Taken before the players move, this marks where the recorded stones end. With 8 replayed and
    // 11 at the end, the loop below prints entries 9 to 11 of the history.
    const int replayed = state.stepNum();

    game.setDepths(options.depthA, options.depthB);
    game.setPlayers(blackKind, whiteKind);
    game.computerGame();

    for (int s = replayed + 1; s <= state.stepNum(); ++s) {
        std::cout << state.history[s].x << ' ' << state.history[s].y << '\n';
    }
    std::cout << "result " << resultCode(state.gameResult) << " stones " << state.stepNum() << '\n';
}

}  // namespace

void addGameCommand(CLI::App& app) {
    auto options = std::make_shared<GameOptions>();
    auto* command = app.add_subcommand(
        "game",
        "Plays on from the recorded position as a game between the two computers is played\n"
        "(the side to move starts) and prints every computer move as 'X Y', then\n"
        "'result R stones N' (R: 1 black won, -1 white won, 0 drawn).");
    command
        ->add_option("RECORD", options->record,
                     "game file: a record, an SGF game or a .psq move list")
        ->required();
    addPlayerOption(*command, "--black", options->black, "black");
    addPlayerOption(*command, "--white", options->white, "white");
    addDepthOption(*command, "--depth-a", options->depthA, "Computer A's search depth");
    addDepthOption(*command, "--depth-b", options->depthB, "Computer B's search depth");
    command->callback([options] { runGame(*options); });
}

}  // namespace tarnwick::cli
