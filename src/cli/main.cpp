/*
 * Runs one command line and turns its outcome into an exit status: 0 for success, 1 for a failed
 * run or exhausted memory, 2 for wrong usage. The commands are registered first, because the check
 * of the first argument looks them up by name before the parser runs.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <new>

#include "cli/CliError.h"
#include "cli/Commands.h"
#include "records/Quoting.h"

int main(int argc, char** argv) {
    using namespace tarnwick::cli;
    // A results file past the size limit fails to be written, which the run reports, instead
    // of ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"tarnwick-cli: Tarnwick's game logic for analysis and headless tournaments"};
    app.require_subcommand(1);
    addMoveCommand(app);
    addGameCommand(app);
    addBenchCommand(app);
    addTournamentCommands(app);
    addReportCommand(app);
    addConvertCommand(app);
    // The empty filter makes get_subcommands return the registered commands; called without an
    // argument it gives only the parsed ones, none at this point.
    const auto isCommand = [&app](const std::string& name) {
        for (const auto* command : app.get_subcommands({})) {
            if (command->get_name() == name) return true;
        }
        return false;
    };
    // Options such as --help begin with '-' and go straight to the parser.
    if (argc > 1 && argv[1][0] != '-' && !isCommand(argv[1])) {
        std::cerr << "tarnwick-cli: unknown command " << tarnwick::quotedField(argv[1])
                  << "\nRun with --help for usage.\n";
        return 2;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Both help exceptions derive from ParseError, so they must be caught ahead of it, or
        // asking for help would end with 2.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // The parser's messages repeat the arguments they refuse.
        std::cerr << "tarnwick-cli: " << tarnwick::printableName(e.what())
                  << "\nRun with --help for usage.\n";
        return 2;
    } catch (const UsageError& e) {
        std::cerr << "tarnwick-cli: " << e.what() << '\n';
        return 2;
    } catch (const RunError& e) {
        std::cerr << "tarnwick-cli: " << e.what() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "tarnwick-cli: out of memory\n";
        return 1;
    }
    return 0;
}
