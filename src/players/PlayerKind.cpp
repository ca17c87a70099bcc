/*
 * Turns names into player kinds and back by scanning one shared table, so the two directions
 * cannot disagree.
 */
#include "players/PlayerKind.h"

#include <array>
#include <utility>

namespace tarnwick {

namespace {

constexpr std::array<std::pair<std::string_view, PlayerKind>, 4> names{{
    {"A", PlayerKind::computerA},
    {"B", PlayerKind::computerB},
    {"A-knows-B", PlayerKind::aKnowsB},
    {"B-knows-A", PlayerKind::bKnowsA},
}};

}  // namespace

std::optional<PlayerKind> playerFromName(std::string_view name) {
    for (const auto& [text, kind] : names) {
        if (text == name) return kind;
    }
    return std::nullopt;
}

std::string_view playerName(PlayerKind kind) {
    for (const auto& [text, k] : names) {
        if (k == kind) return text;
    }
    // The user has no table entry, so playerFromName does not accept this name back.
    return "User";
}

}  // namespace tarnwick
