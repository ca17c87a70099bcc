#pragma once

#include <array>
#include <string_view>

#include "players/PlayerKind.h"

namespace tarnwick {

class Game;

// One of the fixed configurations of the two computers that a tournament plays from every
// opening: who plays black and white, the two depths and the captions of the side labels.
struct Pairing {
    std::string_view name;
    int depthA;
    int depthB;
    PlayerKind blackSide;
    PlayerKind whiteSide;
    std::string_view blackLabel;
    std::string_view whiteLabel;
};

constexpr int pairingCount = 14;

// In playing order. The captions are kept exactly as the window has always shown them, with
// their mixed "Know"/"know" and the trailing blank of pairing 8.
extern const std::array<Pairing, pairingCount> pairings;

// The header line of the results file names the pairings in order, with its own spacing.
constexpr std::string_view pairingHeader =
    "    A(3):B(2) ,  B(2):A(3) ,  A-K-B(3):B(2) , B(2):A-K-B(3) , A(2):B(3) , B(3):A(2) , "
    "A(2):B-KNOW-A(3) , B-KNOW-A(3):A(2) , A(3):B(3) , B(3):A(3) , A-K-B(3):B(3) , "
    "B(3):A-K-B(3) , A(3):B-K-A(3) , B-K-A(3):A(3)";

void setDepths(Game& game, const Pairing& pairing);
// The two sides and the captions that show them.
void setSides(Game& game, const Pairing& pairing);

}  // namespace tarnwick
