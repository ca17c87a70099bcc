#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/Rules.h"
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

// Why the record at path gives no position to play from, if it does not: the record reader
// refuses it; a stone has no colour and would stop each of the fourteen replays with a
// message; or the game is already decided by a five or a full board.
std::optional<std::string> unplayable(const std::string& path) {
    const RecordReadResult read = readRecordFile(path);
    if (const auto* error = std::get_if<RecordError>(&read)) return error->message;
    Position position;
    int step = 0;
    for (const RecordedMove& move : std::get<GameRecord>(read).moves) {
        ++step;
        if (!isColour(move.colour)) {
            return "move " + std::to_string(step) + " has colour " + std::to_string(move.colour) +
                   "; a stone is 1 (black) or -1 (white)";
        }
        position.addStone(move.x, move.y, move.colour);
    }
    if (holdsFive(position)) return std::string("the position already holds five in a row");
    if (step == maxStones) return std::string("the board is already full");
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
