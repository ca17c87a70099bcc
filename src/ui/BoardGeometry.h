#pragma once

#include <cmath>
#include <optional>

#include "board/Types.h"

namespace tarnwick {

// The board picture is 8000 twips square; a cell is a fifteenth of it, rounded.
constexpr int boardPictureTwips = 8000;
constexpr int cellSize = 533;

// The centre of cell (x, y) in twips.
struct PointTwips {
    double x = 0;
    double y = 0;
};
constexpr PointTwips cellCenter(int x, int y) {
    return {(x - 0.5) * cellSize, (y - 0.5) * cellSize};
}

// The cell under a point of the picture, in single precision as the mouse reports it: cell x
// covers X from (x - 1) * cellSize up to, not including, x * cellSize. A point beyond the 15
// cells (the picture is a few twips wider) or outside the picture lies on no cell.
inline std::optional<Cell> cellAtPoint(float xTwips, float yTwips) {
    const float size = static_cast<float>(cellSize);
    const float column = std::floor(xTwips / size) + 1.0f;
    const float row = std::floor(yTwips / size) + 1.0f;
    // Written so that a NaN position fails the test too.
    const auto inside = [](float v) { return v >= 1.0f && v <= static_cast<float>(boardSize); };
    if (!inside(column) || !inside(row)) return std::nullopt;
    return Cell{static_cast<int>(column), static_cast<int>(row)};
}

}  // namespace tarnwick
