#include "cli/RecordedPosition.h"

#include <variant>

#include "board/Rules.h"
#include "cli/CliError.h"

namespace tarnwick::cli {

GameRecord loadRecord(const std::string& path) {
    auto result = readRecordFile(path);
    if (const auto* error = std::get_if<RecordError>(&result)) {
        throw UsageError(path + ": " + error->message);
    }
    return std::get<GameRecord>(std::move(result));
}

void placeRecord(const GameRecord& record, Position& pos, const std::string& path) {
    pos.clear();
    int step = 0;
    for (const auto& move : record.moves) {
        ++step;
        if (!isColour(move.colour)) {
            throw UsageError(path + ": move " + std::to_string(step) + " has colour " +
                             std::to_string(move.colour) + "; a stone is 1 (black) or -1 (white)");
        }
        pos.addStone(move.x, move.y, move.colour);
    }
    pos.stepNum = step;
}

void placePlayable(const GameRecord& record, Position& pos, const std::string& path) {
    placeRecord(record, pos, path);
    if (holdsFive(pos)) throw UsageError(path + ": the position already holds five in a row");
    if (pos.stepNum >= maxStones) throw UsageError(path + ": the board is full");
}

}  // namespace tarnwick::cli
