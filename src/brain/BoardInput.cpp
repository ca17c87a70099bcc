/*
 * Gathers the stones of a position line by line and builds the position once they are all in. Each
 * line either marks a cell in field_ or reports a fault, and lines after a fault are still read.
 * position() uses whatever was accepted and ignores faults, so fault() has to be checked first.
 */
#include "brain/BoardInput.h"

#include <variant>

#include "brain/ProtocolFields.h"

namespace tarnwick::brain {

void BoardInput::add(std::string_view line) {
    const auto numbers = parseNumbers(line, 3);
    if (!numbers) {
        refuse("the board line " + quoted(line) + " is not X,Y,F");
        return;
    }
    const auto cell = cellAt((*numbers)[0], (*numbers)[1]);
    if (const auto* offBoard = std::get_if<std::string>(&cell)) {
        refuse(*offBoard);
        return;
    }
    const auto [x, y] = std::get<Cell>(cell);
    const int field = (*numbers)[2];
    if (field == blocked) {
        refuse("the board marks " + protocolCell({x, y}) +
               " as blocked (3); the players cannot play around blocked cells");
    } else if (field != ours && field != theirs) {
        refuse("the board line " + quoted(line) + " has field " + std::to_string(field) +
               "; it is 1 or 2");
    } else if (field_[x][y] != 0) {
        refuse("the board names " + protocolCell({x, y}) + " twice");
    } else {
        field_[x][y] = field;
    }
}

void BoardInput::refuse(std::string reason) {
    if (!fault_) fault_ = std::move(reason);
}

Position BoardInput::position() const {
    int stones = 0;
    for (int x = 1; x <= boardSize; ++x) {
        for (int y = 1; y <= boardSize; ++y) {
            if (field_[x][y] == ours || field_[x][y] == theirs) ++stones;
        }
    }
    // The colours depend on the total, hence the separate count: with three stones down the next
    // is the fourth, so ours are white.
    const int ourColour = sideToMove(stones + 1);
    Position pos;
    for (int x = 1; x <= boardSize; ++x) {
        for (int y = 1; y <= boardSize; ++y) {
            if (field_[x][y] == ours) pos.addStone(x, y, ourColour);
            if (field_[x][y] == theirs) pos.addStone(x, y, -ourColour);
        }
    }
    // addStone leaves stepNum alone, so it is set here.
    pos.stepNum = stones;
    return pos;
}

}  // namespace tarnwick::brain
