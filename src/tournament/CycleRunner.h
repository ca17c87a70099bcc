#pragma once

#include <functional>

#include "game/Game.h"
#include "tournament/PairingCycle.h"
#include "tournament/TournamentObserver.h"

namespace tarnwick {

// Plays the cycles of a run, either on the caller's game or with the games spread over
// several threads with a headless game each, and hands every cycle's result to the caller, on
// the caller's thread and in cycle order, as soon as it and every earlier cycle are done. The
// observer hears of finished games on the caller's thread; a stop it asks for takes effect
// once the cycles begun are finished.
class CycleRunner {
public:
    // Takes a finished cycle; false stops the run at once.
    using Deliver = std::function<bool(int cycle, CycleResult& result)>;

    // jobs 0 plays on one thread per core.
    CycleRunner(Game& game, int jobs, TournamentObserver* observer);

    // With several threads the caller's game is given the state of the last game played at
    // the end, keeping its own file name. Returns false when deliver stopped the run.
    bool run(const CycleSource& source, const Deliver& deliver);

private:
    bool runHere(const CycleSource& source, const Deliver& deliver);
    bool runOnThreads(int threads, const CycleSource& source, const Deliver& deliver);
    // Reports the games done so far; returns whether the observer asks to stop.
    bool report(long long gamesDone, long long gamesTotal);

    Game& game_;
    int jobs_;
    TournamentObserver* observer_;
};

}  // namespace tarnwick
