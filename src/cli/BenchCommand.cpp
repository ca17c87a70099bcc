/*
 * Times the players' searches, either on a list of positions or on whole tournament cycles, and
 * can run a second, straightforward search beside the fast one. runBench picks the path: cycles go
 * to runCycles, and otherwise the positions are searched and either summed by printTotals or, with
 * compare, printed as one row per player. On the position paths timeRun fills a Measure and
 * collects the times of each run, and takeMedians turns these into the reported figures after the
 * last run. Where both searches run, a difference between them is thrown as a RunError before the
 * figures it concerns are printed.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "board/Rules.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "players/BenchPositions.h"
#include "players/Player.h"
#include "tournament/Pairings.h"
#include "tournament/RandomOpenings.h"

namespace tarnwick::cli {

namespace {

// The order here is the order in which the players are measured and, with compare, the order of
// the printed rows.
constexpr std::array<PlayerKind, 4> benchPlayers{PlayerKind::computerA, PlayerKind::computerB,
                                                 PlayerKind::aKnowsB, PlayerKind::bKnowsA};

// A zero in cycles or random means that mode is off. When both are set, cycles wins, because
// runBench tests it first.
struct BenchOptions {
    int depth = 3;
    bool compare = false;
    int cycles = 0;
    int runs = 1;
    int random = 0;
    unsigned seed = 1;
};

// One player's searches of every position: nodes, the median time of the runs, the answers,
// and each search's median time.
struct Measure {
    // Holds the count of the last run alone, since timeRun resets it, so it must not be divided by
    // the number of runs.
    std::uint64_t nodes = 0;
    double seconds = 0;
    std::vector<MoveChoice> answers;
    // Has one entry per position, in the order of the positions, and stays empty until takeMedians
    // fills it.
    std::vector<double> moveSeconds;
};

// Takes a copy because sorting reorders the values. There must be at least one value. For 3, 1, 2
// the middle element gives 2; for 4, 1, 3, 2 the two middle ones give (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Times one run of searchOnce over every position into m: its nodes, answers and the time of
// each search (in moveTimes, by position); returns the run's total time.
template <typename SearchOnce>
double timeRun(const std::vector<BenchPosition>& positions, SearchOnce&& searchOnce, Measure& m,
               std::vector<std::vector<double>>& moveTimes) {
    using Clock = std::chrono::steady_clock;
    // Nodes and answers start afresh in each run, so that after several runs they still describe
    // one pass over the positions. The lists in moveTimes are kept and grow by one time per run.
    m.nodes = 0;
    m.answers.clear();
    // The first run creates the empty lists here; for later runs the size already fits and the
    // collected times stay.
    moveTimes.resize(positions.size());
    double total = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Each search gets a newly built position, so nothing an earlier search or run did to the
        // board carries over.
        Position pos;
        setUp(positions[i], pos);
        // The clock starts only after setUp, which keeps the building of the board out of the
        // measured time.
        const auto start = Clock::now();
        // searchOnce receives m.nodes by reference and adds to it, which is how the count builds
        // up over the positions.
        m.answers.push_back(searchOnce(pos, m.nodes));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        moveTimes[i].push_back(seconds);
        total += seconds;
    }
    return total;
}

// Appends to moveSeconds, so it must be called once per Measure, after the last run. The total is
// the median of the run totals, not the sum of the move medians: if two positions take 1 and 5,
// then 2 and 1, then 3 and 3 seconds, the totals 6, 3, 6 give 6, while the move medians 2 and 3
// add up to 5.
void takeMedians(Measure& m, const std::vector<double>& times,
                 const std::vector<std::vector<double>>& moveTimes) {
    m.seconds = median(times);
    for (const auto& move : moveTimes) m.moveSeconds.push_back(median(move));
}

// Builds a new Search for each call, so search.nodes covers this one search and can be added to
// the running count.
MoveChoice searchFast(Position& pos, std::uint64_t& nodes, PlayerKind kind, int depth) {
    Search search(pos);
    const MoveChoice choice = chooseMove(search, pos, kind, depth);
    nodes += search.nodes;
    return choice;
}

// Has the same shape as searchFast so that timeRun can take either. The modelled opponent is
// passed outright, and the nodes are reported through the pointer instead of a Search object.
MoveChoice searchReference(Position& pos, std::uint64_t& nodes, PlayerKind kind, int depth) {
    return chooseMoveByReference(pos, kind, depth, modelledOpponent(kind), &nodes);
}

// All runs write to the same Measure, which ends up with the last run's nodes and answers and the
// medians over all runs. At least one run is needed for a median; the range of --runs ensures it.
Measure measureFast(const std::vector<BenchPosition>& positions, PlayerKind kind,
                    const BenchOptions& options) {
    Measure m;
    std::vector<double> times;
    std::vector<std::vector<double>> moveTimes;
    const auto fast = [&](Position& pos, std::uint64_t& n) {
        return searchFast(pos, n, kind, options.depth);
    };
    for (int run = 0; run < options.runs; ++run)
        times.push_back(timeRun(positions, fast, m, moveTimes));
    takeMedians(m, times, moveTimes);
    return m;
}

// Both searches of one player, run after run in turn, so that both meet the same state of a
// shared machine (its clock, its caches, the other jobs on it).
std::pair<Measure, Measure> measureBoth(const std::vector<BenchPosition>& positions,
                                        PlayerKind kind, const BenchOptions& options) {
    // Each search has its own lists of times, so that alternating the runs does not mix their
    // medians.
    Measure fast, reference;
    std::vector<double> fastTimes, referenceTimes;
    std::vector<std::vector<double>> fastMoves, referenceMoves;
    const auto fastOnce = [&](Position& pos, std::uint64_t& n) {
        return searchFast(pos, n, kind, options.depth);
    };
    const auto referenceOnce = [&](Position& pos, std::uint64_t& n) {
        return searchReference(pos, n, kind, options.depth);
    };
    for (int run = 0; run < options.runs; ++run) {
        fastTimes.push_back(timeRun(positions, fastOnce, fast, fastMoves));
        referenceTimes.push_back(timeRun(positions, referenceOnce, reference, referenceMoves));
    }
    takeMedians(fast, fastTimes, fastMoves);
    takeMedians(reference, referenceTimes, referenceMoves);
    return {fast, reference};
}

// Gives both scores beside the cell, so that a message can tell apart two choices of the same
// cell.
std::string describe(const MoveChoice& c) {
    return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ") score " +
           std::to_string(c.score) + " model " + std::to_string(c.modelScore);
}

// The fast searches must give the straightforward search's answers, or the times mean nothing.
void requireSameAnswers(PlayerKind kind, const Measure& fast, const Measure& reference) {
    // Equal indexes mean the same position, because both searches went through the same vector.
    // The first difference ends the check, and the message counts positions from 1.
    for (std::size_t i = 0; i < fast.answers.size(); ++i) {
        if (fast.answers[i] == reference.answers[i]) continue;
        throw RunError("the searches disagree for " + std::string(playerName(kind)) +
                       " on position " + std::to_string(i + 1) + ": fast " +
                       describe(fast.answers[i]) + ", reference " + describe(reference.answers[i]));
    }
}

// Adds up the players' median totals but pools their move medians into one list: four players on
// 10 positions give 40 values, from which the median and the slowest move are taken. That list
// must not be empty, so there must be at least one position.
void printTotals(const std::vector<Measure>& fast) {
    std::uint64_t nodes = 0;
    double seconds = 0;
    std::vector<double> moves;
    for (const Measure& m : fast) {
        nodes += m.nodes, seconds += m.seconds;
        moves.insert(moves.end(), m.moveSeconds.begin(), m.moveSeconds.end());
    }
    // 3000 nodes in 1.5 s print as 2000 nodes per second; a measured time of zero prints 0 instead
    // of dividing by it.
    std::printf("nodes %llu\ntime %.3f s\nnodes per second %.0f\n",
                static_cast<unsigned long long>(nodes), seconds,
                seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0);
    std::printf("median move %.4f s\nslowest move %.4f s\n", median(moves),
                *std::max_element(moves.begin(), moves.end()));
}

// The ratio is reference time over fast time, so 6 s against 1.5 s prints 4.0, and a fast time of
// zero prints 0.0. The column widths match the header lines in runBench and runCycles and have to
// change together with them.
void printRow(const char* name, std::uint64_t fastNodes, double fastSeconds,
              std::uint64_t referenceNodes, double referenceSeconds) {
    std::printf("%-10s %14llu %12.4f %16llu %14.4f %9.1f\n", name,
                static_cast<unsigned long long>(fastNodes), fastSeconds,
                static_cast<unsigned long long>(referenceNodes), referenceSeconds,
                fastSeconds > 0 ? referenceSeconds / fastSeconds : 0.0);
}

// The moves of one game of a pairing from a tournament opening, each chosen by choose(pos,
// kind, depth, opponent) as a game between the computers chooses it.
template <typename Choose>
std::vector<Cell> playCycleGame(const Pairing& pairing, const Opening& opening, Choose&& choose) {
    Position pos;
    // The centre stone is black and is not part of the opening, so the opening's stones alternate
    // starting with white.
    pos.addStone(centreCell.x, centreCell.y, black);
    int colour = white;
    for (const Cell stone : opening) {
        pos.addStone(stone.x, stone.y, colour);
        colour = -colour;
    }
    // The stones above were placed without counting them, so the count is set here to the six
    // stones of a tournament opening, the centre one included. The first move chosen below is
    // therefore stone 7.
    pos.stepNum = 6;
    std::vector<Cell> moves;
    for (GameResult result = GameResult::running; result == GameResult::running;) {
        const int side = sideToMove(pos.stepNum + 1);
        const PlayerKind kind = side == black ? pairing.blackSide : pairing.whiteSide;
        const PlayerKind other = side == black ? pairing.whiteSide : pairing.blackSide;
        // The depth follows the computer that the player stands for, not the colour, since a
        // pairing can give either side to either computer.
        const int depth = playsForA(kind) ? pairing.depthA : pairing.depthB;
        const MoveChoice choice = choose(pos, kind, depth, other);
        // A search that finds no move ends the game with the moves made so far, before a stone
        // could be placed from an empty choice.
        if (!choice.found()) break;
        pos.addStone(choice.x, choice.y, side);
        ++pos.stepNum;
        moves.push_back({choice.x, choice.y});
        // The win check looks at the stone just placed, so it has to come after addStone.
        result = checkWin(pos, choice.x, choice.y, side);
    }
    // The result is not returned: the same moves from the same opening lead to the same result, so
    // comparing moves is enough.
    return moves;
}

// Every game of `cycles` tournament cycles with both searches: the games must be the same.
void runCycles(const BenchOptions& options) {
    using Clock = std::chrono::steady_clock;
    // The openings are drawn once, before any clock starts, so that both searches and all runs
    // play the same ones and the drawing is not timed.
    std::vector<Opening> openings;
    OpeningDraw draw(options.seed);
    for (int i = 0; i < options.cycles; ++i) openings.push_back(draw.next());
    std::uint64_t fastNodes = 0, referenceNodes = 0;
    std::vector<double> fastTimes, referenceTimes;
    std::vector<std::vector<Cell>> fastGames, referenceGames;
    for (int run = 0; run < options.runs; ++run) {
        // Counts and games restart with each run and end up describing the last one, while the
        // times pile up for the median.
        fastNodes = referenceNodes = 0;
        fastGames.clear();
        referenceGames.clear();
        // The measured span covers whole games, with board updates and win checks, where timeRun
        // measures the searches alone. Both searches carry the same extra work here.
        auto start = Clock::now();
        for (const Opening& opening : openings)
            for (const Pairing& pairing : pairings)
                fastGames.push_back(playCycleGame(
                    pairing, opening,
                    [&](Position& pos, PlayerKind kind, int depth, PlayerKind other) {
                        // A new Search is built from the current board for every move, so its node
                        // count belongs to this move alone.
                        Search search(pos);
                        const MoveChoice choice = chooseMove(search, pos, kind, depth, other);
                        fastNodes += search.nodes;
                        return choice;
                    }));
        fastTimes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        start = Clock::now();
        for (const Opening& opening : openings)
            for (const Pairing& pairing : pairings)
                referenceGames.push_back(playCycleGame(
                    pairing, opening,
                    [&](Position& pos, PlayerKind kind, int depth, PlayerKind other) {
                        return chooseMoveByReference(pos, kind, depth, other, &referenceNodes);
                    }));
        referenceTimes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    // Both lists were filled opening by opening and, within one, pairing by pairing, so equal
    // indexes are the same game. The check stands before the printing, so no times appear for
    // games that differ.
    if (fastGames != referenceGames) throw RunError("the searches played different games");
    std::printf("%d tournament cycles of %d games, median of %d runs\n", options.cycles,
                pairingCount, options.runs);
    std::printf("%-10s %14s %12s %16s %14s %9s\n", "games", "fast nodes", "fast s",
                "reference nodes", "reference s", "ratio");
    printRow("all", fastNodes, median(fastTimes), referenceNodes, median(referenceTimes));
}

void runBench(const BenchOptions& options) {
    // Cycles take their depths from the pairings and run both searches regardless, so --depth,
    // --compare and --random have no effect on this path.
    if (options.cycles > 0) return runCycles(options);
    const std::vector<BenchPosition> positions =
        options.random > 0 ? middleGamePositions(options.seed, options.random) : benchPositions();
    if (!options.compare) {
        std::vector<Measure> fast;
        for (const PlayerKind kind : benchPlayers)
            fast.push_back(measureFast(positions, kind, options));
        return printTotals(fast);
    }
    std::printf("depth %d, %zu positions, median of %d runs\n", options.depth, positions.size(),
                options.runs);
    std::printf("%-10s %14s %12s %16s %14s %9s\n", "player", "fast nodes", "fast s",
                "reference nodes", "reference s", "ratio");
    std::uint64_t fastNodes = 0, referenceNodes = 0;
    double fastSeconds = 0, referenceSeconds = 0;
    for (const PlayerKind kind : benchPlayers) {
        // Each player is measured, checked and printed before the next one starts, so rows that
        // passed are already out when a later player's answers differ.
        const auto [fast, reference] = measureBoth(positions, kind, options);
        requireSameAnswers(kind, fast, reference);
        printRow(std::string(playerName(kind)).c_str(), fast.nodes, fast.seconds, reference.nodes,
                 reference.seconds);
        // The last row divides summed times, so slow players weigh more: 1 s against 4 s and 10 s
        // against 20 s give 24 / 11 = 2.2, not the mean ratio of 3.
        fastNodes += fast.nodes, fastSeconds += fast.seconds;
        referenceNodes += reference.nodes, referenceSeconds += reference.seconds;
    }
    printRow("all", fastNodes, fastSeconds, referenceNodes, referenceSeconds);
}

}  // namespace

// The parser writes into the fields of the options by reference after this function has returned.
// The callback's copy of the shared pointer keeps them alive until then.
void addBenchCommand(CLI::App& app) {
    auto* command = app.add_subcommand(
        "bench",
        "Searches a fixed set of built-in positions with every player and prints the total node\n"
        "count (a signature of the searches), the time and nodes per second. With --compare it\n"
        "also runs the straightforward full-width search, checks that every answer is the same\n"
        "and prints both node counts and times per player and their ratio.");
    auto options = std::make_shared<BenchOptions>();
    addDepthOption(*command, "--depth", options->depth, "search depth of every player");
    command->add_flag("--compare", options->compare,
                      "time the straightforward search too and print the ratio");
    command->add_option("--runs", options->runs, "runs to time; the median time is printed")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    command
        ->add_option("--random", options->random,
                     "search this many random middle-game positions instead")
        ->check(CLI::Range(1, 100000));
    command
        ->add_option("--cycles", options->cycles,
                     "play this many tournament cycles with both searches instead, check that "
                     "the games are the same and print both times")
        ->check(CLI::Range(1, 1000));
    command->add_option("--seed", options->seed, "seed of the random positions or openings")
        ->capture_default_str();
    command->callback([options] { runBench(*options); });
}

}  // namespace tarnwick::cli
