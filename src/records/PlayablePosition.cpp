/*
 * Turns a list of moves into a board position and tells whether play can go on from it.
 */
#include "records/PlayablePosition.h"

#include "board/Rules.h"

namespace tarnwick {

Position positionOf(std::span<const RecordedMove> moves) {
    Position pos;
    for (const RecordedMove& move : moves) {
        pos.addStone(move.x, move.y, move.colour);
        ++pos.stepNum;
    }
    return pos;
}

std::optional<std::string> placeForPlay(const GameRecord& record, Position& pos) {
    pos.clear();
    // All colours are checked before any stone is placed, so a bad one leaves pos empty; a five or
    // a full board is found afterwards and leaves the stones in pos.
    for (std::size_t n = 0; n < record.moves.size(); ++n) {
        const int colour = record.moves[n].colour;
        if (!isColour(colour)) {
            return "move " + std::to_string(n + 1) + " has colour " + std::to_string(colour) +
                   "; a stone is 1 (black) or -1 (white)";
        }
    }
    pos = positionOf(record.moves);
    if (holdsFive(pos)) return "the position already holds five in a row";
    if (pos.stepNum >= maxStones) return "the board is already full";
    return std::nullopt;
}

}  // namespace tarnwick
