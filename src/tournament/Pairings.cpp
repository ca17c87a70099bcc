/*
 * Holds the table of games that make up a cycle and puts one row of it onto a game. playPairing
 * does this in two steps, setDepths before the opening is set up and setSides after it, just
 * before the computers play. A row's index also places its game in CycleScores and CycleGames, and
 * pairingHeader spells out the same order by hand, so a row moved here must move there too.
 */
#include "tournament/Pairings.h"

#include "game/Game.h"

namespace tarnwick {

namespace {

constexpr PlayerKind a = PlayerKind::computerA;
constexpr PlayerKind b = PlayerKind::computerB;
constexpr PlayerKind aKnowsB = PlayerKind::aKnowsB;
constexpr PlayerKind bKnowsA = PlayerKind::bKnowsA;

}  // namespace

// The numbers are A's depth, then B's, whoever plays black: "B(2):A(3)" holds 3, 2. Rows come in
// twos with the colours swapped.
const std::array<Pairing, pairingCount> pairings{{
    {"A(3):B(2)", 3, 2, a, b, "Computer A 3", "Computer B 2"},
    {"B(2):A(3)", 3, 2, b, a, "Computer B 2", "Computer A 3"},
    {"A-K-B(3):B(2)", 3, 2, aKnowsB, b, "Computer A Know B 3", "Computer B 2"},
    {"B(2):A-K-B(3)", 3, 2, b, aKnowsB, "Computer B 2", "Computer A know B 3"},
    {"A(2):B(3)", 2, 3, a, b, "Computer A 2", "Computer B 3"},
    {"B(3):A(2)", 2, 3, b, a, "Computer B 3", "Computer A 2"},
    {"A(2):B-KNOW-A(3)", 2, 3, a, bKnowsA, "Computer A 2", "Computer B know A 3"},
    {"B-KNOW-A(3):A(2)", 2, 3, bKnowsA, a, "Computer B know A 3", "Computer A 2 "},
    {"A(3):B(3)", 3, 3, a, b, "Computer A 3", "Computer B 3"},
    {"B(3):A(3)", 3, 3, b, a, "Computer B 3", "Computer A 3"},
    {"A-K-B(3):B(3)", 3, 3, aKnowsB, b, "Computer A Know B 3", "Computer B 3"},
    {"B(3):A-K-B(3)", 3, 3, b, aKnowsB, "Computer B 3", "Computer A know B 3"},
    {"A(3):B-K-A(3)", 3, 3, a, bKnowsA, "Computer A 3", "Computer B know A 3"},
    {"B-K-A(3):A(3)", 3, 3, bKnowsA, a, "Computer B Know A 3", "Computer A 3"},
}};

void setDepths(Game& game, const Pairing& pairing) {
    game.setDepths(pairing.depthA, pairing.depthB);
}

void setSides(Game& game, const Pairing& pairing) {
    game.setPlayers(pairing.blackSide, pairing.whiteSide);
    game.view().setCaption(Label::blackPlayer, pairing.blackLabel);
    game.view().setCaption(Label::whitePlayer, pairing.whiteLabel);
}

}  // namespace tarnwick
