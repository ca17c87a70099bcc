#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/CliError.h"
#include "cli/Commands.h"

int main(int argc, char** argv) {
    using namespace tarnwick::cli;
    CLI::App app{"tarnwick-cli: Tarnwick's game logic for analysis and headless tournaments"};
    app.require_subcommand(1);
    addMoveCommand(app);
    addGameCommand(app);
    addBenchCommand(app);
    addTournamentCommands(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "tarnwick-cli: " << e.what() << "\nRun with --help for usage.\n";
        return 2;
    } catch (const UsageError& e) {
        std::cerr << "tarnwick-cli: " << e.what() << '\n';
        return 2;
    } catch (const RunError& e) {
        std::cerr << "tarnwick-cli: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
