#pragma once

namespace tarnwick {

// Watches a tournament run: the window shows a progress dialog, the command line a progress
// bar on a terminal.
class TournamentObserver {
public:
    virtual ~TournamentObserver() = default;
    // Called after every finished game, with the games done and the games the run will play.
    virtual void progressed(long long gamesDone, long long gamesTotal) = 0;
    // Asked after every game; true stops the run at the end of the current cycle or position,
    // with the counts and end lines still written.
    virtual bool stopRequested() = 0;
};

}  // namespace tarnwick
