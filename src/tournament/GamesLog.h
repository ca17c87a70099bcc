#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "game/GameView.h"
#include "records/SgfGame.h"
#include "tournament/PairingCycle.h"

namespace tarnwick {

// The SGF information of a tournament game: named by its cycle (or position) and pairing, the
// players as the side labels show them, the result, and the opening it began from.
SgfGameInfo tournamentGameInfo(std::string_view cycleName, const Pairing& pairing,
                               const PlayedGame& game);

// The games file of a run: every game played, in the order of the results file, as an SGF
// collection. It is emptied when the run begins and each cycle's games are added as soon as
// the cycle is done, so that a run cut short keeps the games it finished. Without a path it
// writes nothing. A file that cannot be written is reported through the view; every call
// returns false then.
class GamesLog {
public:
    GamesLog(std::optional<std::filesystem::path> path, GameView& view);

    bool begin();
    // The fourteen games of a cycle, named after cycleName: "cycle 3", or a position's path.
    bool addCycle(std::string_view cycleName, const CycleGames& games);

private:
    bool write(std::string_view text, std::ios::openmode mode);

    std::optional<std::filesystem::path> path_;
    GameView& view_;
    bool failed_ = false;
};

}  // namespace tarnwick
