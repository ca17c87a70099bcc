#include "tournament/CycleRunner.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick {

namespace {

constexpr const char* lostPosition = "its position could not be set up again for every game";

// A thread's own game, started from a copy of the caller's state.
struct Worker {
    explicit Worker(const GameState& state) : game(view) { game.takeOver(state); }
    NullView view;
    Game game;
    long long lastGame = -1;  // the run's number of the last game played here
};

// Redraws the board and the labels of a game whose state was copied in from another game.
void showFinalPosition(Game& game) {
    const GameState& state = game.state();
    GameView& view = game.view();
    view.drawGrid();
    for (int s = 1; s <= state.stepNum(); ++s) {
        const RecordedMove& move = state.history[s];
        view.drawStone(move.x, move.y, move.colour);
    }
    view.setCaption(Label::stoneCount, std::to_string(state.stepNum()));
    setSides(game, pairings.back());
    view.refresh();
}

// A cycle whose games are under way: the games so far and why it is skipped, if it is.
struct OpenCycle {
    CycleGames games{};
    int gamesLeft = pairingCount;
    std::optional<std::string> skipReason;
};

CycleResult resultOf(OpenCycle& cycle) {
    if (cycle.skipReason) return {std::nullopt, std::move(*cycle.skipReason), {}};
    CycleScores scores{};
    for (int p = 0; p < pairingCount; ++p) scores[p] = cycle.games[p].score;
    return {scores, {}, std::move(cycle.games)};
}

// Plays a cycle's games in order on one game; reports each game, and a skipped game as done.
CycleResult playCycle(const CycleSource& source, Game& game, int cycle,
                      const std::function<void(int)>& gamesDone) {
    OpenCycle open;
    open.skipReason = source.prepare(game, cycle);
    for (int p = 0; p < pairingCount && !open.skipReason; ++p) {
        auto played = source.play(game, cycle, pairings[p]);
        if (played)
            open.games[p] = std::move(*played);
        else
            open.skipReason = lostPosition;
        --open.gamesLeft;
        gamesDone(1);
    }
    if (open.gamesLeft > 0) gamesDone(open.gamesLeft);
    return resultOf(open);
}

// The games of a run claimed in order by a pool of threads with a game each. A cycle's check
// comes with its first game; its scores wait until every game of it and of the cycles before
// it is finished.
class ThreadedRun {
public:
    ThreadedRun(const GameState& state, int threads, const CycleSource& source)
        : source_(source),
          games_(static_cast<long long>(source.cycles()) * pairingCount),
          running_(threads) {
        for (int w = 0; w < threads; ++w) workers_.push_back(std::make_unique<Worker>(state));
        for (auto& worker : workers_) pool_.emplace_back([this, &worker] { work(*worker); });
    }

    // Hands the cycles to deliver in order until all are played, a stop is asked for (the
    // cycles begun are still finished and delivered) or deliver fails. Calls
    // progressed(gamesDone) as games finish; its true asks for the stop. Returns the number
    // of cycles delivered, or nullopt when deliver failed. What a game, deliver or progressed
    // throws (running out of memory) stops the run and is thrown on here. Every thread has
    // ended on return.
    std::optional<int> deliverInOrder(const std::function<bool(long long)>& progressed,
                                      const CycleRunner::Deliver& deliver) {
        std::unique_lock lock(mutex_);
        try {
            while (running_ > 0 || hasNews()) {
                changed_.wait(lock, [this] { return running_ == 0 || hasNews(); });
                reportProgress(lock, progressed);
                deliverFinished(lock, deliver);
            }
        } catch (...) {
            fail(lock, std::current_exception());
        }
        if (lock.owns_lock()) lock.unlock();
        pool_.clear();
        if (thrown_) std::rethrow_exception(thrown_);
        if (failed_) return std::nullopt;
        return delivered_;
    }

    // The game on which the run's last game was played; it still shows that game's end.
    const Game* lastGamePlayed() const {
        const auto last = std::max_element(
            workers_.begin(), workers_.end(),
            [](const auto& a, const auto& b) { return a->lastGame < b->lastGame; });
        return (*last)->lastGame >= 0 ? &(*last)->game : nullptr;
    }

private:
    // The caller's side, always with the lock held.
    bool deliverable() const {
        const auto open = open_.find(delivered_);
        return !failed_ && open != open_.end() && open->second.gamesLeft == 0;
    }
    bool hasNews() const { return gamesDone_ != reported_ || deliverable(); }

    void reportProgress(std::unique_lock<std::mutex>& lock,
                        const std::function<bool(long long)>& progressed) {
        if (gamesDone_ == reported_) return;
        reported_ = gamesDone_;
        lock.unlock();
        const bool stop = progressed(reported_);
        lock.lock();
        stopping_ = stopping_ || stop;
    }

    void deliverFinished(std::unique_lock<std::mutex>& lock, const CycleRunner::Deliver& deliver) {
        while (deliverable()) {
            CycleResult result = resultOf(open_.extract(delivered_).mapped());
            lock.unlock();
            const bool delivered = deliver(delivered_, result);
            lock.lock();
            if (delivered) {
                ++delivered_;
            } else {
                failed_ = true;
                stopping_ = true;
            }
        }
    }

    // Stops the run for what was thrown; the first throw is the one the caller gets.
    void fail(std::unique_lock<std::mutex>& lock, std::exception_ptr thrown) {
        if (!lock.owns_lock()) lock.lock();
        if (!thrown_) thrown_ = std::move(thrown);
        failed_ = true;
        stopping_ = true;
    }

    // A thread's side: plays the games it claims, the search outside the lock.
    void work(Worker& worker) {
        std::unique_lock lock(mutex_);
        try {
            while (const auto game = claimGame(worker)) {
                const int cycle = static_cast<int>(*game / pairingCount);
                const Pairing& pairing = pairings[*game % pairingCount];
                lock.unlock();
                auto played = source_.play(worker.game, cycle, pairing);
                lock.lock();
                worker.lastGame = *game;
                finishGame(*game, std::move(played));
            }
        } catch (...) {
            fail(lock, std::current_exception());
        }
        --running_;
        changed_.notify_all();
    }

    // The next game to play, passing over the games of skipped cycles; none once all are
    // claimed or, after a stop, when the next game would begin a cycle. Preparing a cycle reads
    // at most a record file or draws an opening; it runs under the lock, so that the cycles are
    // prepared in order and no game of a skipped cycle is ever begun.
    std::optional<long long> claimGame(Worker& worker) {
        while (nextGame_ < games_) {
            const long long game = nextGame_;
            const int cycle = static_cast<int>(game / pairingCount);
            if (game % pairingCount == 0) {
                if (stopping_) return std::nullopt;
                open_[cycle].skipReason = source_.prepare(worker.game, cycle);
            }
            ++nextGame_;
            OpenCycle& open = open_.at(cycle);
            if (!open.skipReason) return game;
            countGame(open);
        }
        return std::nullopt;
    }

    void finishGame(long long game, std::optional<PlayedGame> played) {
        OpenCycle& open = open_.at(static_cast<int>(game / pairingCount));
        if (played)
            open.games[game % pairingCount] = std::move(*played);
        else if (!open.skipReason)
            open.skipReason = lostPosition;
        countGame(open);
    }

    void countGame(OpenCycle& open) {
        --open.gamesLeft;
        ++gamesDone_;
        changed_.notify_all();
    }

    const CycleSource& source_;
    const long long games_;
    std::vector<std::unique_ptr<Worker>> workers_;

    std::mutex mutex_;
    std::condition_variable changed_;
    long long nextGame_ = 0;
    int running_;
    bool stopping_ = false;
    long long gamesDone_ = 0;
    std::map<int, OpenCycle> open_;
    long long reported_ = 0;
    int delivered_ = 0;
    bool failed_ = false;
    std::exception_ptr thrown_;

    std::vector<std::jthread> pool_;  // last, so that the threads end before the rest goes
};

}  // namespace

CycleRunner::CycleRunner(Game& game, int jobs, TournamentObserver* observer)
    : game_(game), jobs_(jobs), observer_(observer) {}

bool CycleRunner::run(const CycleSource& source, const Deliver& deliver) {
    const long long games = static_cast<long long>(source.cycles()) * pairingCount;
    int threads = jobs_ > 0 ? jobs_ : static_cast<int>(std::thread::hardware_concurrency());
    threads = static_cast<int>(std::clamp<long long>(threads, 1, std::max(games, 1LL)));
    if (threads == 1) return runHere(source, deliver);
    return runOnThreads(threads, source, deliver);
}

bool CycleRunner::report(long long gamesDone, long long gamesTotal) {
    if (!observer_) return false;
    observer_->progressed(gamesDone, gamesTotal);
    return observer_->stopRequested();
}

bool CycleRunner::runHere(const CycleSource& source, const Deliver& deliver) {
    const long long total = static_cast<long long>(source.cycles()) * pairingCount;
    long long done = 0;
    bool stopping = false;
    const auto gamesDone = [&](int games) {
        done += games;
        if (report(done, total)) stopping = true;
    };
    for (int cycle = 0; cycle < source.cycles() && !stopping; ++cycle) {
        CycleResult result = playCycle(source, game_, cycle, gamesDone);
        if (!deliver(cycle, result)) return false;
    }
    return true;
}

bool CycleRunner::runOnThreads(int threads, const CycleSource& source, const Deliver& deliver) {
    ThreadedRun run(game_.state(), threads, source);
    const long long total = static_cast<long long>(source.cycles()) * pairingCount;
    const auto progressed = [&](long long gamesDone) { return report(gamesDone, total); };
    if (!run.deliverInOrder(progressed, deliver)) return false;
    if (const Game* last = run.lastGamePlayed()) {
        // The file name stays the caller's: deliver has kept it up to date in cycle order.
        game_.takeOver(last->state());
        showFinalPosition(game_);
    }
    return true;
}

}  // namespace tarnwick
