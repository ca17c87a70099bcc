#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "records/PlayablePosition.h"
#include "records/Quoting.h"
#include "tournament/CycleRunner.h"
#include "tournament/GamesLog.h"
#include "tournament/ResultsLog.h"
#include "tournament/SuiteList.h"
#include "tournament/Tournament.h"

namespace tarnwick {

namespace {

void showMessage(Game& game, const std::string& text) {
    game.view().showMessage(text, MessageButtons::ok, MessageTitle::application);
}

// Why the record at path gives no position to play from, if it does not: its path holds a
// control byte, which no list of paths needs and which would break the results line that
// begins with it; the record reader refuses it; a stone has no colour and would stop each of
// the fourteen replays with a message; or the game is already decided by a five or a full
// board.
std::optional<std::string> unplayable(const std::string& path) {
    if (holdsControlByte(path)) return "its path holds a control character";
    const RecordReadResult read = readRecordFile(path);
    if (const auto* error = std::get_if<RecordError>(&read)) return error->message;
    Position position;
    return placeForPlay(std::get<GameRecord>(read), position);
}

// Every position named in the list is a cycle; each of its games loads the record again.
class SuitePositions : public CycleSource {
public:
    explicit SuitePositions(std::vector<std::string> paths) : paths_(std::move(paths)) {}

    int cycles() const override { return static_cast<int>(paths_.size()); }
    const std::string& path(int position) const { return paths_[position]; }

    std::optional<std::string> prepare(Game& game, int position) const override {
        game.showFileName(paths_[position]);
        return unplayable(paths_[position]);
    }

    std::optional<PlayedGame> play(Game& game, int position,
                                   const Pairing& pairing) const override {
        return playPairing(game, pairing, [&] { return game.loadAndReplay(paths_[position]); });
    }

private:
    std::vector<std::string> paths_;
};

}  // namespace

bool runSuite(Game& game, const std::filesystem::path& list, const TournamentOptions& options) {
    auto read = readSuiteList(list);
    if (const auto* error = std::get_if<SuiteListError>(&read)) {
        showMessage(game, error->message);
        return false;
    }
    const SuitePositions source(std::get<std::vector<std::string>>(std::move(read)));

    GamesLog games(options.gamesFile, game.view());
    if (!games.begin()) return false;
    ResultsLog log(options.results, game.view());
    if (!log.begin(game.state().fileName)) return false;
    game.handOverToComputers();
    const auto deliver = [&](int position, CycleResult& result) {
        const std::string& path = source.path(position);
        game.showFileName(path);
        if (result.scores) {
            return log.addCycle(path, *result.scores) &&
                   games.addCycle(printableName(path), result.games);
        }
        showMessage(game,
                    "The position " + printableName(path) + " is skipped: " + result.skipReason);
        return log.addSkip(path, result.skipReason);
    };
    CycleRunner runner(game, options.jobs, options.observer);
    return runner.run(source, deliver) && log.end(game.state().fileName);
}

}  // namespace tarnwick
