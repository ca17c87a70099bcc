#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/Position.h"

namespace tarnwick::brain {

// The lines between BOARD and DONE: "X,Y,F" with F 1 for our stone and 2 for the opponent's, in
// any order. F 3 marks a blocked cell (a stone of a five in continuous play, or a forbidden
// point), which the players cannot play around: it refuses the position. A faulty line gets no
// reply of its own, which would put the manager's reading out of step; the first fault is kept
// and refuses the whole position at DONE.
class BoardInput {
public:
    void add(std::string_view line);
    // Keeps the first reason only.
    void refuse(std::string reason);

    const std::optional<std::string>& fault() const { return fault_; }
    // The position of the stones given, with its side to move ours: black when their number
    // is even, white when it is odd.
    Position position() const;

private:
    static constexpr int ours = 1;
    static constexpr int theirs = 2;
    static constexpr int blocked = 3;

    std::array<std::array<int, boardSize + 1>, boardSize + 1> field_{};
    std::optional<std::string> fault_;
};

}  // namespace tarnwick::brain
