#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include "board/Position.h"
#include "players/Player.h"
#include "players/PlayerKind.h"

namespace tarnwick::brain {

// The answer of the deepest search that ended in time, and what it took to find it.
struct Deepening {
    MoveChoice choice;
    int depth = 0;            // the depth of that search
    std::uint64_t nodes = 0;  // of all the searches, the unfinished one too
    std::chrono::milliseconds time{};
};

// The player's move for the position. With a deadline it searches at depth 1, 2, ... up to
// maxDepth, each search exactly the player's search at that depth, until the stop flag is set
// or the deadline comes. Without one it searches at maxDepth alone, as the fixed-depth player
// does, unless the stop flag is set. When no search has ended, depth 1 is searched to the end,
// so there is a move to play even when the brain is asked for one at once.
Deepening deepen(Position pos, PlayerKind kind, int maxDepth, std::atomic<bool>& stop,
                 std::optional<std::chrono::steady_clock::time_point> deadline);

}  // namespace tarnwick::brain
