#pragma once

namespace tarnwick {

// Which colours are played by the knower's kind in an opponent-model search. Normally one: the
// knower; the other colour is the opponent it models.
struct KnowerSides {
    bool black = false;
    bool white = false;
    static KnowerSides of(int colour) { return {colour == 1, colour == -1}; }
};

}  // namespace tarnwick
