#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/Game.h"
#include "tournament/Pairings.h"

namespace tarnwick {

// How one game of a pairing counts: which side scored it and after how many stones.
struct GameScore {
    bool forA = false;
    int stones = 0;
    char letter() const { return forA ? 'A' : 'B'; }
    bool operator==(const GameScore&) const = default;
};

using CycleScores = std::array<GameScore, pairingCount>;

// What one cycle (or suite position) hands back: its scores, or why it was skipped.
struct CycleResult {
    std::optional<CycleScores> scores;
    std::string skipReason;
};

// Black scores only a win of its own: a draw goes to white.
constexpr GameScore scoreGame(const Pairing& pairing, int gameResult, int stones) {
    const PlayerKind scorer = gameResult == black ? pairing.blackSide : pairing.whiteSide;
    return {playsForA(scorer), stones};
}

// Plays the fourteen pairings in order, each from the position that setUp() leaves on the game
// once the pairing's depths are set, and calls gameDone() after every game. setUp returns false
// when the position cannot be set up; the cycle then ends without scores.
template <class SetUp, class GameDone>
std::optional<CycleScores> playPairings(Game& game, SetUp&& setUp, GameDone&& gameDone) {
    CycleScores scores{};
    for (int p = 0; p < pairingCount; ++p) {
        const Pairing& pairing = pairings[p];
        setDepths(game, pairing);
        if (!setUp()) return std::nullopt;
        setSides(game, pairing);
        game.computerGame();
        scores[p] = scoreGame(pairing, game.state().gameResult, game.state().stepNum());
        gameDone();
    }
    return scores;
}

}  // namespace tarnwick
