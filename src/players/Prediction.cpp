#include "players/Prediction.h"

namespace tarnwick {

std::string_view predictionText(Score score, int stones, int depth) {
    if (score >= infScore) return "Black will win";
    if (score <= -infScore) return "White will win";
    // Only a search that ends exactly on the full board has seen that nobody wins.
    if (stones + depth == maxStones) return "no one win";
    return "not sure";
}

}  // namespace tarnwick
