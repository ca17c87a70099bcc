#pragma once

#include <string_view>

#include "board/Types.h"

namespace tarnwick {

// What a computer's move predicts for the game, from the search score (black's point of
// view), the stones on the board before the move and the search depth: a win found for either
// colour, a search that reached exactly the full board without one, or nothing certain.
std::string_view predictionText(Score score, int stones, int depth);

}  // namespace tarnwick
