#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Position.h"
#include "brain/BoardInput.h"
#include "players/PlayerKind.h"

namespace tarnwick::brain {

// The computer that plays behind the protocol and its search depth (1 to maxSearchDepth).
struct BrainPlayer {
    PlayerKind kind = PlayerKind::computerA;
    int depth = 3;
};

// One brain of the line protocol that gomoku managers speak: it takes the manager's lines one
// at a time and returns the lines to send back. The position is ours to move whenever a move
// is asked for. A command answered with ERROR leaves the game exactly as it was.
class BrainProtocol {
public:
    using Reply = std::vector<std::string>;

    explicit BrainProtocol(BrainPlayer player) : player_(player) {}

    // The answer to one line, its line end already cut or not: nothing for INFO, board lines
    // and empty lines; a move may come after a MESSAGE line with the player's prediction.
    Reply handle(std::string_view line);

    // END has arrived: the brain is to exit.
    bool ended() const { return ended_; }
    const Position& position() const { return pos_; }

private:
    using Command = Reply (BrainProtocol::*)(std::string_view argument);
    static Command commandNamed(std::string_view word);

    Reply start(std::string_view argument);
    Reply rectStart(std::string_view argument);
    Reply restart(std::string_view argument);
    Reply begin(std::string_view argument);
    Reply turn(std::string_view argument);
    Reply board(std::string_view argument);
    Reply info(std::string_view argument);
    Reply takeback(std::string_view argument);
    Reply about(std::string_view argument);
    Reply end(std::string_view argument);

    Reply boardLine(std::string_view line);
    // Plays our move in the position after the manager's command and makes it the game's.
    Reply playOurMove(Position next);
    std::optional<std::string> whyNoMove(const Position& next) const;
    Reply newGame();

    BrainPlayer player_;
    Position pos_;
    bool started_ = false;
    bool ended_ = false;
    int rule_ = 0;
    std::optional<BoardInput> boardInput_;  // between BOARD and DONE
};

}  // namespace tarnwick::brain
