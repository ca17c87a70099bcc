#include "tournament/GamesLog.h"

#include <fstream>
#include <string>
#include <variant>

#include "records/Quoting.h"
#include "tournament/WholeAppend.h"

namespace tarnwick {

namespace {

// The side labels of pairing 8 end with a blank that a player's name does without.
std::string playerName(std::string_view label) {
    while (label.ends_with(' ')) label.remove_suffix(1);
    return std::string(label);
}

}  // namespace

SgfGameInfo tournamentGameInfo(std::string_view cycleName, const Pairing& pairing,
                               const PlayedGame& game) {
    return {std::string(cycleName) + ", " + std::string(pairing.name),
            playerName(pairing.blackLabel), playerName(pairing.whiteLabel), sgfResult(game.result),
            game.openingStones};
}

GamesLog::GamesLog(std::optional<std::filesystem::path> path, GameView& view)
    : path_(std::move(path)), view_(view) {}

bool GamesLog::begin() {
    return write("", std::ios::trunc);
}

bool GamesLog::addCycle(std::string_view cycleName, const CycleGames& games) {
    if (!path_) return true;
    std::string text;
    for (int p = 0; p < pairingCount; ++p) {
        const GameRecord record{games[p].moves, black};
        const GameText tree =
            formatSgfGame(record, tournamentGameInfo(cycleName, pairings[p], games[p]));
        // A game of the computers has only black and white stones, which SGF always takes.
        text += std::get<std::string>(tree);
    }
    return write(text, std::ios::app);
}

bool GamesLog::write(std::string_view text, std::ios::openmode mode) {
    if (!path_) return true;
    if (failed_) return false;
    std::optional<AppendFailure> failure;
    if (mode & std::ios::app) {
        // A cycle's games go in whole or not at all, so that the file stays a list of game trees.
        failure = appendWhole(*path_, text);
    } else {
        std::ofstream file(*path_, std::ios::binary | mode);
        if (file) {
            file << text;
            file.close();
        }
        if (!file) failure = AppendFailure{};
    }
    if (failure) {
        failed_ = true;
        const std::string why = failure->why.empty() ? "" : " (" + failure->why + ")";
        view_.showMessage("The games file " + printableName(path_->string()) +
                              " cannot be written" + why + "; the run stops here.",
                          MessageButtons::ok, MessageTitle::application);
    }
    return !failed_;
}

}  // namespace tarnwick
