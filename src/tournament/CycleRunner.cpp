#include "tournament/CycleRunner.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick {

namespace {

// A thread's own game, started from a copy of the caller's state.
struct Worker {
    explicit Worker(const GameState& state) : game(view) { game.state() = state; }
    NullView view;
    Game game;
    int lastCycle = -1;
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
    view.setCaption(Label::stepNumLab, std::to_string(state.stepNum()));
    setSides(game, pairings.back());
    view.refresh();
}

// Plays one cycle and reports exactly pairingCount games for it, also when it was skipped.
CycleResult playCounted(const CycleRunner::Play& play, Game& game, int cycle,
                        const std::function<void(int)>& gamesDone) {
    int reported = 0;
    const CycleRunner::GameDone gameDone = [&] {
        ++reported;
        gamesDone(1);
    };
    CycleResult result = play(game, cycle, gameDone);
    if (reported < pairingCount) gamesDone(pairingCount - reported);
    return result;
}

// Cycles claimed in order by a pool of threads with a game each; the finished ones wait in a
// map until every earlier one is finished and they can be delivered.
class ThreadedRun {
public:
    ThreadedRun(const GameState& state, int count, int threads, const CycleRunner::Play& play)
        : count_(count), play_(play), running_(threads) {
        for (int w = 0; w < threads; ++w) workers_.push_back(std::make_unique<Worker>(state));
        for (auto& worker : workers_) pool_.emplace_back([this, &worker] { work(*worker); });
    }
    // Hands the cycles to deliver in order until all are played, a stop is asked for (the
    // cycles being played are still finished and delivered) or deliver fails. Calls
    // progressed(gamesDone) as games finish; its true asks for the stop. Returns the number
    // of cycles delivered, or nullopt when deliver failed. Every thread has ended on return.
    std::optional<int> deliverInOrder(const std::function<bool(long long)>& progressed,
                                      const CycleRunner::Deliver& deliver) {
        std::unique_lock lock(mutex_);
        while (running_ > 0 || hasNews()) {
            changed_.wait(lock, [this] { return running_ == 0 || hasNews(); });
            reportProgress(lock, progressed);
            deliverFinished(lock, deliver);
        }
        lock.unlock();
        pool_.clear();
        if (failed_) return std::nullopt;
        return delivered_;
    }

    // The game whose last cycle was this one; its state is that cycle's final state.
    const Game* gameThatPlayed(int cycle) const {
        for (const auto& worker : workers_) {
            if (cycle >= 0 && worker->lastCycle == cycle) return &worker->game;
        }
        return nullptr;
    }

private:
    // The caller's side, always with the lock held.
    bool deliverable() const { return !failed_ && finished_.contains(delivered_); }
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
            CycleResult result = std::move(finished_.extract(delivered_).mapped());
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

    // A thread's side: claims the next cycle until none is left or the run stops.
    void work(Worker& worker) {
        const auto countGames = [&](int games) {
            const std::lock_guard lock(mutex_);
            gamesDone_ += games;
            changed_.notify_all();
        };
        std::unique_lock lock(mutex_);
        while (!stopping_ && nextCycle_ < count_) {
            const int cycle = nextCycle_++;
            lock.unlock();
            CycleResult result = playCounted(play_, worker.game, cycle, countGames);
            lock.lock();
            finished_.emplace(cycle, std::move(result));
            worker.lastCycle = cycle;
            changed_.notify_all();
        }
        --running_;
        changed_.notify_all();
    }

    const int count_;
    const CycleRunner::Play& play_;
    std::vector<std::unique_ptr<Worker>> workers_;

    std::mutex mutex_;
    std::condition_variable changed_;
    int nextCycle_ = 0;
    int running_;
    bool stopping_ = false;
    long long gamesDone_ = 0;
    std::map<int, CycleResult> finished_;
    long long reported_ = 0;
    int delivered_ = 0;
    bool failed_ = false;

    std::vector<std::jthread> pool_;  // last, so that the threads end before the rest goes
};

}  // namespace

CycleRunner::CycleRunner(Game& game, int jobs, TournamentObserver* observer)
    : game_(game), jobs_(jobs), observer_(observer) {}

bool CycleRunner::run(int count, const Play& play, const Deliver& deliver) {
    int threads = jobs_ > 0 ? jobs_ : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, std::max(count, 1));
    if (threads == 1) return runHere(count, play, deliver);
    return runOnThreads(count, threads, play, deliver);
}

bool CycleRunner::report(long long gamesDone, long long gamesTotal) {
    if (!observer_) return false;
    observer_->progressed(gamesDone, gamesTotal);
    return observer_->stopRequested();
}

bool CycleRunner::runHere(int count, const Play& play, const Deliver& deliver) {
    const long long total = static_cast<long long>(count) * pairingCount;
    long long done = 0;
    bool stopping = false;
    const auto gamesDone = [&](int games) {
        done += games;
        if (report(done, total)) stopping = true;
    };
    for (int cycle = 0; cycle < count && !stopping; ++cycle) {
        CycleResult result = playCounted(play, game_, cycle, gamesDone);
        if (!deliver(cycle, result)) return false;
    }
    return true;
}

bool CycleRunner::runOnThreads(int count, int threads, const Play& play, const Deliver& deliver) {
    ThreadedRun run(game_.state(), count, threads, play);
    const long long total = static_cast<long long>(count) * pairingCount;
    const auto progressed = [&](long long gamesDone) { return report(gamesDone, total); };
    const std::optional<int> delivered = run.deliverInOrder(progressed, deliver);
    if (!delivered) return false;
    if (const Game* last = run.gameThatPlayed(*delivered - 1)) {
        game_.state() = last->state();
        showFinalPosition(game_);
    }
    return true;
}

}  // namespace tarnwick
