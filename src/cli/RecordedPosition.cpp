/*
 * Wraps the reading and placing of a record for the commands, turning either failure into a
 * UsageError that names the file.
 */
#include "cli/RecordedPosition.h"

#include <variant>

#include "cli/CliError.h"
#include "records/PlayablePosition.h"
#include "records/Quoting.h"

namespace tarnwick::cli {

GameRecord loadRecord(const std::string& path) {
    auto result = readRecordFile(path);
    if (const auto* error = std::get_if<RecordError>(&result)) {
        throw UsageError(printableName(path) + ": " + error->message);
    }
    // The variant is moved from, so the record is handed over without copying its moves.
    return std::get<GameRecord>(std::move(result));
}

void placePlayable(const GameRecord& record, Position& pos, const std::string& path) {
    if (const auto why = placeForPlay(record, pos))
        throw UsageError(printableName(path) + ": " + *why);
}

}  // namespace tarnwick::cli
