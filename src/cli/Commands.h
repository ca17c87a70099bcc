#pragma once

#include <CLI/CLI.hpp>
#include <functional>

namespace tarnwick::cli {

// Each command adds its subcommand to the app; its callback throws UsageError or RunError.
void addMoveCommand(CLI::App& app);
void addGameCommand(CLI::App& app);
void addBenchCommand(CLI::App& app);
void addTournamentCommands(CLI::App& app);
void addReportCommand(CLI::App& app);
void addConvertCommand(CLI::App& app);

}  // namespace tarnwick::cli
