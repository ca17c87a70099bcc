#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tournament/CycleRunner.h"
#include "tournament/ResultsLog.h"
#include "tournament/SuiteList.h"
#include "tournament/Tournament.h"

namespace tarnwick {

namespace {

void showMessage(Game& game, const std::string& text) {
    game.view().showMessage(text, MessageButtons::ok, MessageTitle::application);
}

void showFileInTitle(Game& game, const std::string& path) {
    game.state().fileName = path;
    game.view().setWindowTitle(game.state().formTitle + "      " + path);
}

// Why the position in the record at path cannot be played, if it cannot: the record reader
// refuses it, or a stone has no colour and would stop each of the fourteen replays with a
// message.
std::optional<std::string> unplayable(const std::string& path) {
    const RecordReadResult read = readRecordFile(path);
    if (const auto* error = std::get_if<RecordError>(&read)) return error->message;
    const auto& moves = std::get<GameRecord>(read).moves;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!isColour(moves[i].colour)) {
            return "move " + std::to_string(i + 1) + " has colour " +
                   std::to_string(moves[i].colour) + "; a stone is 1 (black) or -1 (white)";
        }
    }
    return std::nullopt;
}

// Loads the record on fileName and replays every recorded stone, at least one step even for
// a record without moves.
bool replayPosition(Game& game) {
    if (!game.readGame()) return false;
    do {
        game.stepForward();
    } while (game.state().totalMove > 0);
    return true;
}

CycleResult playPosition(Game& game, const std::string& path,
                         const CycleRunner::GameDone& gameDone) {
    showFileInTitle(game, path);
    if (auto why = unplayable(path)) return {std::nullopt, std::move(*why)};
    auto scores = playPairings(
        game, [&] { return replayPosition(game); }, gameDone);
    if (!scores) return {std::nullopt, "the record could not be read again during the games"};
    return {scores, {}};
}

}  // namespace

bool fileTest(Game& game, const std::filesystem::path& list, const TournamentOptions& options) {
    auto read = readSuiteList(list);
    if (const auto* error = std::get_if<SuiteListError>(&read)) {
        showMessage(game, error->message);
        return false;
    }
    const auto paths = std::get<std::vector<std::string>>(std::move(read));

    ResultsLog log(options.results, game.view());
    if (!log.begin(game.state().fileName)) return false;
    game.state().twoUsers = false;
    game.state().waitingForUser = false;
    const auto play = [&](Game& player, int t, const CycleRunner::GameDone& gameDone) {
        return playPosition(player, paths[t], gameDone);
    };
    const auto deliver = [&](int t, CycleResult& result) {
        showFileInTitle(game, paths[t]);
        if (result.scores) return log.addCycle(paths[t], *result.scores);
        showMessage(game, "The position " + paths[t] + " is skipped: " + result.skipReason);
        return log.addSkip(paths[t], result.skipReason);
    };
    CycleRunner runner(game, options.jobs, options.observer);
    const int count = static_cast<int>(paths.size());
    return runner.run(count, play, deliver) && log.end(game.state().fileName);
}

}  // namespace tarnwick
