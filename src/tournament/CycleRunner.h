#pragma once

#include <functional>

#include "game/Game.h"
#include "tournament/PairingCycle.h"
#include "tournament/TournamentObserver.h"

namespace tarnwick {

// Plays the cycles (or suite positions) of a run, either on the caller's game or on several
// threads with a headless game each, and hands every result to the caller, on the caller's
// thread and in cycle order, as soon as it and every earlier cycle are done. The observer hears
// of every finished game on the caller's thread; a stop it asks for takes effect once the
// cycles being played are finished.
class CycleRunner {
  public:
    using GameDone = std::function<void()>;
    // Plays one cycle on game; calls gameDone after each of its games.
    using Play = std::function<CycleResult(Game& game, int cycle, const GameDone& gameDone)>;
    // Takes a finished cycle; false stops the run at once.
    using Deliver = std::function<bool(int cycle, CycleResult& result)>;

    // jobs 0 plays on one thread per core.
    CycleRunner(Game& game, int jobs, TournamentObserver* observer);

    // Plays cycles 0 to count - 1. With several threads the caller's game is given the state
    // of the last delivered cycle's final game at the end. Returns false when deliver stopped
    // the run.
    bool run(int count, const Play& play, const Deliver& deliver);

  private:
    bool runHere(int count, const Play& play, const Deliver& deliver);
    bool runOnThreads(int count, int threads, const Play& play, const Deliver& deliver);
    // Reports the games done so far; returns whether the observer asks to stop.
    bool report(long long gamesDone, long long gamesTotal);

    Game& game_;
    int jobs_;
    TournamentObserver* observer_;
};

}  // namespace tarnwick
