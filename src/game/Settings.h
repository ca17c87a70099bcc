#pragma once

#include <optional>
#include <string>
#include <variant>

#include "players/PlayerKind.h"

namespace tarnwick {

// A side's player as the settings dialog offers it: the user, Computer A or Computer B. Any
// other name typed into the side's box leaves the side as it was, but its label shows it.
using SideChoice = std::variant<PlayerKind, std::string>;

// What the settings dialog chooses, as the game takes it: the dialog translates the texts of
// its boxes into these values and back. The defaults are the dialog's design state.
struct Settings {
    // Which computer, in a game between the two, searches with a model of the other.
    enum class Knowledge { nothing, aKnowsB, bKnowsA };

    SideChoice black = PlayerKind::computerA;
    SideChoice white = PlayerKind::user;
    // Computer A's and Computer B's depths; nullopt when the box holds no whole number.
    std::optional<int> depthA = 3;
    std::optional<int> depthB = 3;
    Knowledge knowledge = Knowledge::nothing;

    bool operator==(const Settings&) const = default;
};

}  // namespace tarnwick
