#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "records/Quoting.h"
#include "tournament/CycleRunner.h"
#include "tournament/GamesLog.h"
#include "tournament/RandomOpenings.h"
#include "tournament/ResultsLog.h"
#include "tournament/Tournament.h"

namespace tarnwick {

namespace {

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void showError(Game& game, const std::string& text) {
    game.view().showMessage(text, MessageButtons::ok, MessageTitle::application);
}

// Whether a file can be made and written in the folder, tried with a file of its own that is
// removed again; the reason when not.
std::optional<std::string> whyNotWritable(const std::filesystem::path& folder) {
    const auto probe = folder / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return std::error_code(errno, std::generic_category()).message();
    const bool written = ::write(fd, "\r\n", 2) == 2;
    const int error = written ? 0 : errno;
    const bool closed = ::close(fd) == 0;
    ::unlink(probe.c_str());
    if (written && closed) return std::nullopt;
    return std::error_code(error ? error : EIO, std::generic_category()).message();
}

// Makes the folder if need be and makes sure the openings can be saved in it, so that a
// folder that cannot take them stops the run before the first game, not after the first
// cycle.
bool prepareOpeningsFolder(Game& game, const std::filesystem::path& folder) {
    const std::string name = "The folder " + printableName(folder.string()) + " for the openings";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        showError(game, name + " cannot be made: " + error.message());
        return false;
    }
    if (const auto why = whyNotWritable(folder)) {
        showError(game, name + " cannot be written: " + *why);
        return false;
    }
    return true;
}

bool saveOpening(Game& game, const std::filesystem::path& folder, int cycle,
                 const Opening& opening) {
    const auto path = folder / ("cycle-" + std::to_string(cycle + 1) + ".txt");
    const auto error = writeRecordFile(path, openingRecord(opening));
    if (error) showError(game, error->message);
    return !error;
}

// Every cycle plays from its own random opening, drawn as the cycle is prepared; none is
// skipped. An opening is kept until its cycle is delivered.
class RandomCycles : public CycleSource {
public:
    RandomCycles(std::uint64_t seed, int cycles) : draw_(seed), cycles_(cycles) {}

    int cycles() const override { return cycles_; }

    std::optional<std::string> prepare(Game&, int cycle) const override {
        const std::lock_guard lock(mutex_);
        openings_.emplace(cycle, draw_.next());
        return std::nullopt;
    }

    std::optional<PlayedGame> play(Game& game, int cycle, const Pairing& pairing) const override {
        const Opening opening = this->opening(cycle);
        return playPairing(game, pairing, [&] {
            game.playOpening(opening);
            return true;
        });
    }

    Opening opening(int cycle) const {
        const std::lock_guard lock(mutex_);
        return openings_.at(cycle);
    }
    // The cycle is delivered: its opening is needed no more.
    void forget(int cycle) const {
        const std::lock_guard lock(mutex_);
        openings_.erase(cycle);
    }

private:
    mutable std::mutex mutex_;
    mutable OpeningDraw draw_;
    mutable std::map<int, Opening> openings_;
    int cycles_;
};

}  // namespace

bool runRandomTournament(Game& game, int testGames, const TournamentOptions& options) {
    const RandomCycles source(options.seed.value_or(clockSeed()), std::max(testGames, 0));
    if (options.openingsDir && !prepareOpeningsFolder(game, *options.openingsDir)) return false;

    GamesLog games(options.gamesFile, game.view());
    if (!games.begin()) return false;
    ResultsLog log(options.results, game.view());
    if (!log.begin(game.state().fileName)) return false;
    const auto deliver = [&](int cycle, CycleResult& result) {
        const Opening opening = source.opening(cycle);
        source.forget(cycle);
        if (options.openingsDir && !saveOpening(game, *options.openingsDir, cycle, opening)) {
            return false;
        }
        return log.addCycle(game.state().fileName, *result.scores) &&
               games.addCycle("cycle " + std::to_string(cycle + 1), result.games);
    };
    CycleRunner runner(game, options.jobs, options.observer);
    return runner.run(source, deliver) && log.end(game.state().fileName);
}

}  // namespace tarnwick
