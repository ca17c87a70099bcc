#include "brain/Deepening.h"

#include <optional>

#include "brain/StopTimer.h"

namespace tarnwick::brain {

Deepening deepen(Position pos, PlayerKind kind, int maxDepth, std::atomic<bool>& stop,
                 std::optional<std::chrono::steady_clock::time_point> deadline) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::optional<StopTimer> timer;
    if (deadline) timer.emplace(stop, *deadline);
    Deepening result;
    Clock::duration lastSearch{};
    for (int depth = 1; depth <= maxDepth; ++depth) {
        // A deeper search takes longer than the one before: one that cannot end in the time
        // left is not begun.
        const auto begun = Clock::now();
        if (depth > 1 && deadline && *deadline - begun < lastSearch) break;
        Search search(pos);
        // Depth 1 is the move to fall back on; it takes a fraction of a millisecond.
        if (depth > 1) search.setStopFlag(&stop);
        const MoveChoice choice = chooseMove(search, pos, kind, depth);
        result.nodes += search.nodes;
        if (search.stopped()) break;
        result.choice = choice;
        result.depth = depth;
        lastSearch = Clock::now() - begun;
    }
    result.time = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return result;
}

}  // namespace tarnwick::brain
