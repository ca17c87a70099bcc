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

// Plays the pairing's game from the position that setUp() leaves on the game once the
// pairing's depths are set; nullopt when setUp fails.
template <class SetUp>
std::optional<GameScore> playPairing(Game& game, const Pairing& pairing, SetUp&& setUp) {
    setDepths(game, pairing);
    if (!setUp()) return std::nullopt;
    setSides(game, pairing);
    game.computerGame();
    return scoreGame(pairing, game.state().gameResult, game.state().stepNum());
}

// What a run plays: a number of cycles (or suite positions) of fourteen games each. Several
// threads call it at once, each with its own game.
class CycleSource {
public:
    virtual ~CycleSource() = default;
    virtual int cycles() const = 0;
    // Why the cycle is not played, if it is not; asked once, before any of its games.
    virtual std::optional<std::string> skipReason(Game& game, int cycle) const = 0;
    // Sets up the cycle's position on the game and plays the pairing's game from it; nullopt
    // when the position cannot be set up.
    virtual std::optional<GameScore> play(Game& game, int cycle, const Pairing& pairing) const = 0;
};

}  // namespace tarnwick
