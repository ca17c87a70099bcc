#pragma once

#include <filesystem>
#include <optional>

#include "game/Game.h"
#include "tournament/TournamentObserver.h"

namespace tarnwick {

struct TournamentOptions {
    std::filesystem::path results = "result.txt";  // appended to
    std::optional<unsigned> seed;                  // nullopt: from the clock
    int jobs = 1;                                  // threads; 0 = one per core
    // Where to save each cycle's opening as a game record cycle-K.txt (K from 1).
    std::optional<std::filesystem::path> openingsDir;
    // Where to write every game of the run as an SGF collection, replacing the file.
    std::optional<std::filesystem::path> gamesFile;
    TournamentObserver* observer = nullptr;
};

// The fourteen pairings from testGames random openings, a line per cycle in the results file.
// With one job the games are played on game, whose view shows every one of them; with more,
// each thread plays on a headless game of its own, and game ends with the last cycle's final
// position. The lines are the same for every number of jobs. Errors are shown with
// game.view().showMessage; returns false when the run stopped because of one.
bool runRandomTournament(Game& game, int testGames, const TournamentOptions& options);

// The fourteen pairings from every position that the list names (a count, then that many
// record paths, relative ones taken from the current folder), a line per position. A position
// that cannot be read or played is skipped with a message and a line saying why.
bool runSuite(Game& game, const std::filesystem::path& list, const TournamentOptions& options);

}  // namespace tarnwick
