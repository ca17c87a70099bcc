#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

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

// One finished game of a pairing: how it counts, and how it went.
struct PlayedGame {
    GameScore score;
    GameResult result = GameResult::drawn;
    int openingStones = 0;  // the stones on the board when the computers began
    std::vector<RecordedMove> moves;
};

using CycleGames = std::array<PlayedGame, pairingCount>;

// What one cycle (or suite position) hands back: its scores and games, or why it was skipped.
struct CycleResult {
    std::optional<CycleScores> scores;
    std::string skipReason;
    CycleGames games{};
};

// Black scores only a win of its own: a draw goes to white.
constexpr GameScore scoreGame(const Pairing& pairing, GameResult result, int stones) {
    const PlayerKind scorer =
        result == GameResult::blackWon ? pairing.blackSide : pairing.whiteSide;
    return {playsForA(scorer), stones};
}

// Plays the pairing's game from the position that setUp() leaves on the game once the
// pairing's depths are set; nullopt when setUp fails.
template <class SetUp>
std::optional<PlayedGame> playPairing(Game& game, const Pairing& pairing, SetUp&& setUp) {
    setDepths(game, pairing);
    if (!setUp()) return std::nullopt;
    setSides(game, pairing);
    const GameState& state = game.state();
    const int openingStones = state.stepNum();
    game.computerGame();
    return PlayedGame{scoreGame(pairing, state.gameResult, state.stepNum()),
                      state.gameResult,
                      openingStones,
                      {state.history.begin() + 1, state.history.begin() + 1 + state.stepNum()}};
}

// What a run plays: a number of cycles (or suite positions) of fourteen games each. Several
// threads call it at once, each with its own game.
class CycleSource {
public:
    virtual ~CycleSource() = default;
    virtual int cycles() const = 0;
    // Readies the cycle before any of its games and says why it is not played, if it is not;
    // asked once for each cycle, in cycle order.
    virtual std::optional<std::string> prepare(Game& game, int cycle) const = 0;
    // Sets up the cycle's position on the game and plays the pairing's game from it; nullopt
    // when the position cannot be set up.
    virtual std::optional<PlayedGame> play(Game& game, int cycle, const Pairing& pairing) const = 0;
};

}  // namespace tarnwick
