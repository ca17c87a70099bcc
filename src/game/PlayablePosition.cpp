/*
 * Replays a record on a board move by move, then judges the finished position; the first obstacle
 * comes back as text, no text means play can go on.
 */
#include "game/PlayablePosition.h"

#include "board/Rules.h"

namespace tarnwick {

std::optional<std::string> placeForPlay(const GameRecord& record, Position& pos) {
    pos.clear();
    for (const RecordedMove& move : record.moves) {
        if (!isColour(move.colour)) {
            // Stones placed before this one stay on pos.
            return "move " + std::to_string(pos.stepNum + 1) + " has colour " +
                   std::to_string(move.colour) + "; a stone is 1 (black) or -1 (white)";
        }
        pos.addStone(move.x, move.y, move.colour);
        ++pos.stepNum;
    }
    if (holdsFive(pos)) return "the position already holds five in a row";
    if (pos.stepNum >= maxStones) return "the board is already full";
    return std::nullopt;
}

}  // namespace tarnwick
