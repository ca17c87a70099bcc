/*
 * Checks a move against the board and the cells taken so far before it joins the record, so a
 * refused move leaves the list unchanged.
 */
#include "records/MoveList.h"

namespace tarnwick {

std::string moveName(int n) {
    return "move " + std::to_string(n);
}

std::optional<RecordError> MoveList::add(const RecordedMove& move) {
    const std::string where = moveName(size() + 1) + " is on column " + std::to_string(move.x) +
                              ", row " + std::to_string(move.y);
    // This test must come first: taken_ has indices 0 to 15 only, and column 16 would read past
    // it.
    if (!onBoard(move.x, move.y)) {
        return RecordError{RecordError::Kind::offBoard,
                           where + "; columns and rows run from 1 to 15"};
    }
    if (taken_[move.x][move.y]) {
        return RecordError{RecordError::Kind::cellUsedTwice,
                           where + ", which an earlier move already took"};
    }
    taken_[move.x][move.y] = true;
    record_.moves.push_back(move);
    return std::nullopt;
}

}  // namespace tarnwick
