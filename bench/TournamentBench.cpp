#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "game/Game.h"
#include "tournament/Pairings.h"
#include "tournament/Tournament.h"

namespace tarnwick {
namespace {

// Enough cycles that the last, unevenly long ones weigh little against the whole run.
constexpr int benchCycles = 256;
constexpr unsigned benchSeed = 7;

// The same fixed-seed random tournament on 1, 2 and one thread per core: the time per run
// and the games per second show how far the threads scale.
void randomTournament(benchmark::State& state) {
    const auto results = std::filesystem::temp_directory_path() /
                         ("tarnwick-bench-" + std::to_string(::getpid()) + ".txt");
    TournamentOptions options;
    options.results = results;
    options.seed = benchSeed;
    options.jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        NullView view;
        Game game(view);
        game.startUp();
        if (!runRandomTournament(game, benchCycles, options)) state.SkipWithError("the run failed");
    }
    std::filesystem::remove(results);
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(benchCycles) * pairingCount * state.iterations(),
                           benchmark::Counter::kIsRate);
}

void jobCounts(benchmark::internal::Benchmark* bench) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bench->Arg(1);
    if (cores >= 2) bench->Arg(2);
    if (cores > 2) bench->Arg(cores);
    bench->ArgName("jobs");
}

BENCHMARK(randomTournament)
    ->Apply(jobCounts)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarnwick
