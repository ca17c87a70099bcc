#include "brain/Deepening.h"

#include <optional>

#include "brain/StopTimer.h"

namespace tarnwick::brain {

namespace {

// One search at a depth, stoppable when stop is given; it counts its nodes and, when it ends,
// becomes the answer. False when it was stopped.
bool searchAt(Position& pos, PlayerKind kind, int depth, const std::atomic<bool>* stop,
              Deepening& result) {
    Search search(pos);
    search.setStopFlag(stop);
    const MoveChoice choice = chooseMove(search, pos, kind, depth);
    result.nodes += search.nodes;
    if (search.stopped()) return false;
    result.choice = choice;
    result.depth = depth;
    return true;
}

}  // namespace

Deepening deepen(Position pos, PlayerKind kind, int maxDepth, std::atomic<bool>& stop,
                 std::optional<std::chrono::steady_clock::time_point> deadline) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::optional<StopTimer> timer;
    if (deadline) timer.emplace(stop, *deadline);
    Deepening result;
    Clock::duration lastSearch{};
    for (int depth = deadline ? 1 : maxDepth; depth <= maxDepth; ++depth) {
        const auto begun = Clock::now();
        // A deeper search takes longer than the one before: one that cannot end in the time
        // left is not begun.
        if (deadline && result.depth > 0 && *deadline - begun < lastSearch) break;
        // Depth 1 takes a fraction of a millisecond: it always ends.
        if (!searchAt(pos, kind, depth, depth > 1 ? &stop : nullptr, result)) break;
        lastSearch = Clock::now() - begun;
    }
    // Stopped before any search ended: depth 1 is the move to fall back on.
    if (result.depth == 0) searchAt(pos, kind, 1, nullptr, result);
    result.time = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return result;
}

}  // namespace tarnwick::brain
