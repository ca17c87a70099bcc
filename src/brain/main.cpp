#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <string>

#include "brain/BrainProtocol.h"
#include "brain/CommandQueue.h"
#include "brain/InputReader.h"
#include "cli/CliError.h"
#include "cli/Options.h"

namespace {

// Answers the manager line by line until END or the end of the input, while another thread
// reads on, so that END and YXSTOP reach a search at once. Every answer is flushed at once:
// the manager waits for it before it writes again.
int serve(tarnwick::brain::BrainProtocol& brain) {
    using namespace tarnwick::brain;
    CommandQueue queue(brain.stopFlag());
    const InputReader reader(STDIN_FILENO, queue);
    while (!brain.ended()) {
        const auto line = queue.pop();
        if (!line) break;
        queue.arm();
        const auto replies = line->overlong ? brain.refuseOverlongLine() : brain.handle(line->text);
        // END during the search: the manager no longer waits for the move.
        if (queue.endArrivedSinceArm()) break;
        for (const auto& reply : replies) std::cout << reply << '\n';
        std::cout.flush();
        if (!std::cout) break;  // the manager has gone
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tarnwick;
    CLI::App app{
        "pbrain-tarnwick: one of Tarnwick's computer players for gomoku managers, speaking\n"
        "their brain protocol on standard input and output"};
    std::string player = "A";
    int depth = 3;
    cli::addPlayerOption(app, "--player", player);
    cli::addDepthOption(app, "--depth", depth, "search depth in plies");
    PlayerKind kind{};
    try {
        app.parse(argc, argv);
        kind = cli::parsePlayer(player, "--player");
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "pbrain-tarnwick: " << e.what() << "\nRun with --help for usage.\n";
        return 2;
    } catch (const cli::UsageError& e) {
        std::cerr << "pbrain-tarnwick: " << e.what() << '\n';
        return 2;
    }
    // A manager that closes our output is noticed as a failed write, not a fatal signal.
    std::signal(SIGPIPE, SIG_IGN);
    brain::BrainProtocol brain({kind, depth});
    return serve(brain);
}
