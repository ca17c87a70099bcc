#pragma once

#include <optional>
#include <string_view>

namespace tarnwick {

// Who plays a colour. A knowing player searches with a model of the other computer.
enum class PlayerKind { user = 0, computerA = 1, computerB = 2, aKnowsB = 3, bKnowsA = 4 };

constexpr bool isComputer(PlayerKind k) {
    return k != PlayerKind::user;
}
constexpr bool isKnowing(PlayerKind k) {
    return k == PlayerKind::aKnowsB || k == PlayerKind::bKnowsA;
}
// Kinds 1 and 3 are Computer A's side of a game, kinds 2 and 4 Computer B's.
constexpr bool playsForA(PlayerKind k) {
    return k == PlayerKind::computerA || k == PlayerKind::aKnowsB;
}

// The names that the command-line tools use: "A", "B", "A-knows-B", "B-knows-A".
std::optional<PlayerKind> playerFromName(std::string_view name);
std::string_view playerName(PlayerKind kind);

}  // namespace tarnwick
