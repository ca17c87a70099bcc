/*
 * Runs tournaments from random openings or from a list of positions, with a progress bar and an
 * orderly stop on Ctrl-C. Both subcommands fill a RunOptions and hand playRun a function that
 * starts their kind of run. The signal handler only sets a flag; the ProgressBar, passed on as the
 * run's observer, reports it as a stop request.
 */
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/ProgressBar.h"
#include "game/Game.h"
#include "records/Quoting.h"
#include "tournament/Pairings.h"
#include "tournament/Tournament.h"

namespace tarnwick::cli {

namespace {

// Set by the Ctrl-C handler. A signal handler can reach nothing but static storage; it is the
// only state the command keeps outside its run.
std::atomic<bool> interrupted{false};
// A signal handler may only touch an atomic that works without a lock; a lock could be held by the
// very thread it interrupts.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int) {
    interrupted.store(true);
}

// Turns the first Ctrl-C into a request to stop at the end of the cycles being played; a
// second one ends the program at once.
class InterruptStop {
public:
    // Clears the flag before installing the handler, so that an interrupt left from an earlier run
    // does not stop this one and a new one is not lost.
    InterruptStop() {
        interrupted.store(false);
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        // The system restores the default action as the handler is entered, which is why a second
        // Ctrl-C ends the program.
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previous_);
    }
    // Puts back the handling of Ctrl-C that was in force before the run, also when the run ends
    // with an exception.
    ~InterruptStop() { sigaction(SIGINT, &previous_, nullptr); }
    // A copy would restore the old handler a second time, possibly while the run is still going.
    InterruptStop(const InterruptStop&) = delete;
    InterruptStop& operator=(const InterruptStop&) = delete;

private:
    struct sigaction previous_ {};
};

// A headless game's view: nothing is drawn and every message goes to stderr.
class MessageView : public NullView {
public:
    explicit MessageView(ProgressBar& progress) : progress_(progress) {}
    // Wipes the bar first so that the message gets a line of its own. It answers ok at once, since
    // a headless run has nobody to wait for.
    MessageAnswer showMessage(std::string_view text, MessageButtons, MessageTitle) override {
        progress_.clear();
        std::cerr << "tarnwick-cli: " << text << '\n';
        return MessageAnswer::ok;
    }

private:
    ProgressBar& progress_;
};

constexpr int maxJobs = 1024;

struct RunOptions {
    int cycles = 0;
    // Left empty when no seed is given, which is different from a seed of 0; the tournament
    // command then takes one from the clock.
    std::optional<unsigned> seed;
    // hardware_concurrency may return 0 when the number is unknown, so at least one job is used.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string results = "result.txt";
    std::optional<std::string> openings;
    std::optional<std::string> games;
    std::string list = "testsuit.txt";
};

// Folder and games file are copied only when given; otherwise TournamentOptions keeps its own
// defaults.
TournamentOptions tournamentOptions(const RunOptions& run) {
    TournamentOptions options;
    options.results = run.results;
    options.seed = run.seed;
    options.jobs = run.jobs;
    if (run.openings) options.openingsDir = *run.openings;
    if (run.games) options.gamesFile = *run.games;
    return options;
}

unsigned clockSeed() {
    return static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Plays a run on a headless game, with a progress bar and Ctrl-C stopping it between cycles.
template <class Run>
void playRun(const RunOptions& run, Run&& playOn) {
    // The order of these objects matters: the view refers to the bar and the game to the view.
    // They are destroyed in reverse, so each outlives its users, and the signal handler is
    // restored last.
    InterruptStop interruptStop;
    ProgressBar progress(interrupted);
    MessageView view(progress);
    Game game(view);
    game.startUp();
    TournamentOptions options = tournamentOptions(run);
    options.observer = &progress;
    const bool finished = playOn(game, options);
    // Takes the bar away before an error message can be printed on its line.
    progress.clear();
    if (!finished)
        throw RunError("the run stopped early; the lines written stay in " +
                       printableName(run.results));
    // A run can finish in order and still have been interrupted. It is then reported as an error
    // too, so the exit status tells a shortened run from a full one.
    if (interrupted.load()) {
        throw RunError("interrupted; the counts and end lines are written to " +
                       printableName(run.results));
    }
}

// Binds the options to the fields of run by reference, so the caller must keep run alive until
// parsing is over; both callers do so through the shared pointer in their callback.
void addCommonOptions(CLI::App& command, RunOptions& run) {
    command.add_option("--results", run.results, "results file, appended to")
        ->capture_default_str();
    command.add_option("--jobs", run.jobs, "threads playing cycles at once; 0 = one per core")
        ->check(CLI::Range(0, maxJobs))
        ->capture_default_str();
    command.add_option("--games", run.games,
                       "write every game played, in the order of the results file, to this "
                       "file as an SGF collection (replaced)");
}

void addRandomCommand(CLI::App& app) {
    auto run = std::make_shared<RunOptions>();
    auto* command = app.add_subcommand(
        "tournament",
        "Plays the fourteen pairings of Computer A and Computer B from random six-stone\n"
        "openings, one cycle per opening, and appends a line per cycle, the counts of A's\n"
        "wins and the time used to the results file. The lines are the same for every\n"
        "--jobs. Ctrl-C stops at the end of the cycles being played.");
    // The upper limit keeps cycles times pairings within an int: with fourteen pairings it is
    // 153391689 cycles, or 2147483646 games.
    command->add_option("--cycles", run->cycles, "number of cycles (openings)")
        ->required()
        ->check(CLI::Range(0, std::numeric_limits<int>::max() / pairingCount));
    command->add_option("--seed", run->seed,
                        "seed of the openings; the same seed plays the same run");
    command->add_option("--openings", run->openings,
                        "folder in which to save each cycle's opening as cycle-K.txt");
    addCommonOptions(*command, *run);
    command->callback([run] {
        // The seed taken from the clock is stored and printed before play starts, so that the same
        // run can be repeated with --seed.
        if (!run->seed) {
            run->seed = clockSeed();
            std::cerr << "tarnwick-cli: seed " << *run->seed << '\n';
        }
        playRun(*run, [&](Game& game, const TournamentOptions& options) {
            return runRandomTournament(game, run->cycles, options);
        });
    });
}

void addSuiteCommand(CLI::App& app) {
    auto run = std::make_shared<RunOptions>();
    auto* command = app.add_subcommand(
        "testsuite",
        "Plays the fourteen pairings from every position that LIST names (a count, then\n"
        "that many game record paths, relative ones taken from the current folder) and\n"
        "appends a line per position to the results file. A position that cannot be played\n"
        "is skipped with a message and a line saying why.");
    command->add_option("LIST", run->list, "test suite list")->capture_default_str();
    addCommonOptions(*command, *run);
    // The callback's copy of run keeps the options alive, and the inner function can borrow it by
    // reference because playRun calls it before returning.
    command->callback([run] {
        playRun(*run, [&](Game& game, const TournamentOptions& options) {
            return runSuite(game, run->list, options);
        });
    });
}

}  // namespace

void addTournamentCommands(CLI::App& app) {
    addRandomCommand(app);
    addSuiteCommand(app);
}

}  // namespace tarnwick::cli
