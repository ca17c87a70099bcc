#include "cli/Commands.h"

namespace tarnwick::cli {

void addTournamentCommands(CLI::App&) {}

}  // namespace tarnwick::cli
