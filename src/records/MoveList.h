#pragma once

#include <array>
#include <optional>

#include "records/GameRecord.h"

namespace tarnwick {

// Gathers the moves of a game file in playing order and refuses a move that no board could
// hold: off the 15 x 15 board, or on a cell that an earlier move took.
class MoveList {
public:
    // The error names the move by its number, counted from 1.
    std::optional<RecordError> add(const RecordedMove& move);
    int size() const { return static_cast<int>(record_.moves.size()); }
    GameRecord take() { return std::move(record_); }

private:
    GameRecord record_;
    std::array<std::array<bool, boardSize + 1>, boardSize + 1> taken_{};
};

// The message part that names move n: "move 12".
std::string moveName(int n);

}  // namespace tarnwick
