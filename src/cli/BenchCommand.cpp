#include <chrono>
#include <cstdio>
#include <iostream>

#include "cli/Commands.h"
#include "players/BenchPositions.h"
#include "players/Player.h"

namespace tarnwick::cli {

namespace {

constexpr int benchDepth = 3;
constexpr PlayerKind benchPlayers[] = {PlayerKind::computerA, PlayerKind::computerB,
                                       PlayerKind::aKnowsB, PlayerKind::bKnowsA};

void runBench() {
    std::uint64_t nodes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const auto& bench : benchPositions()) {
        for (const PlayerKind kind : benchPlayers) {
            Position pos;
            setUp(bench, pos);
            Search search(pos);
            chooseMove(search, pos, kind, benchDepth);
            nodes += search.nodes;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("nodes %llu\ntime %.3f s\nnodes per second %.0f\n",
                static_cast<unsigned long long>(nodes), seconds,
                seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0);
}

}  // namespace

void addBenchCommand(CLI::App& app) {
    auto* command = app.add_subcommand(
        "bench",
        "Searches a fixed set of built-in positions with every player at depth 3 and prints\n"
        "the total node count (a signature of the searches), the time and nodes per second.");
    command->callback(runBench);
}

}  // namespace tarnwick::cli
