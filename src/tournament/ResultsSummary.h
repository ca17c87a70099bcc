#pragma once

#include <array>
#include <vector>

#include "tournament/PairingCycle.h"
#include "tournament/ResultsFile.h"
#include "tournament/ScoreInterval.h"

namespace tarnwick {

// The games of one pairing, or of several, added up.
struct GameTally {
    long long games = 0;
    long long winsOfA = 0;
    long long stones = 0;

    void add(const GameScore& score);
    void add(const GameTally& other);
    // The share of the games that the A side scored; 0 without games.
    double scoreRate() const;
    ScoreInterval interval() const { return wilsonInterval(winsOfA, games); }
    double meanStones() const;
};

// A run's games, or those of several runs, by pairing and in all.
struct ResultsSummary {
    std::array<GameTally, pairingCount> pairings{};
    GameTally total;
    int cycles = 0;

    void add(const CycleScores& cycle);
    void add(const ResultsSummary& other);
};

ResultsSummary summarize(const ResultsRun& run);
ResultsSummary summarize(const std::vector<ResultsRun>& runs);

}  // namespace tarnwick
