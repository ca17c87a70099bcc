#include "cli/Commands.h"

namespace tarnwick::cli {

void addGameCommand(CLI::App&) {}

}  // namespace tarnwick::cli
