/*
 * Adds up games by pairing and in total. Tallies hold whole counts, and rates are divided out only
 * on request, so that joined runs weigh each game equally: 1 win of 2 and 3 of 8 make 4 of 10, a
 * rate of 0.4.
 */
#include "tournament/ResultsSummary.h"

namespace tarnwick {

void GameTally::add(const GameScore& score) {
    ++games;
    winsOfA += score.forA ? 1 : 0;
    stones += score.stones;
}

void GameTally::add(const GameTally& other) {
    games += other.games;
    winsOfA += other.winsOfA;
    stones += other.stones;
}

double GameTally::scoreRate() const {
    // Without the casts the integer division would give 0 for every rate below 1.
    return games > 0 ? static_cast<double>(winsOfA) / static_cast<double>(games) : 0.0;
}

double GameTally::meanStones() const {
    return games > 0 ? static_cast<double>(stones) / static_cast<double>(games) : 0.0;
}

// Each game is added twice, to its pairing and to the total, which keeps the total equal to the
// sum of the pairings.
void ResultsSummary::add(const CycleScores& cycle) {
    for (int p = 0; p < pairingCount; ++p) {
        pairings[p].add(cycle[p]);
        total.add(cycle[p]);
    }
    ++cycles;
}

void ResultsSummary::add(const ResultsSummary& other) {
    for (int p = 0; p < pairingCount; ++p) pairings[p].add(other.pairings[p]);
    total.add(other.total);
    cycles += other.cycles;
}

ResultsSummary summarize(const ResultsRun& run) {
    ResultsSummary summary;
    for (const CycleScores& cycle : run.cycles) summary.add(cycle);
    return summary;
}

ResultsSummary summarize(const std::vector<ResultsRun>& runs) {
    ResultsSummary summary;
    for (const ResultsRun& run : runs) summary.add(summarize(run));
    return summary;
}

}  // namespace tarnwick
