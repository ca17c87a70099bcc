#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Position.h"
#include "brain/BoardInput.h"
#include "brain/Deepening.h"
#include "brain/TimeControl.h"
#include "players/PlayerKind.h"

namespace tarnwick::brain {

// The computer that plays behind the protocol and its search depth (1 to maxSearchDepth): the
// depth of every move, or the deepest one under time limits.
struct BrainPlayer {
    PlayerKind kind = PlayerKind::computerA;
    int depth = 3;
};

// One brain of the line protocol that gomoku managers speak: it takes the manager's lines one
// at a time and returns the lines to send back. The position is ours to move whenever a move
// is asked for. A command answered with ERROR leaves the game exactly as it was. Every reply
// is printable ASCII: input is quoted only in part, with other bytes escaped.
class BrainProtocol {
public:
    using Reply = std::vector<std::string>;

    explicit BrainProtocol(BrainPlayer player) : player_(player) {}

    // The answer to one line, its line end already cut or not: nothing for INFO, YXSTOP, the
    // lines of a block up to DONE and empty lines; a move comes after two MESSAGE lines, the
    // player's prediction and what the search did.
    Reply handle(std::string_view line);
    // The answer to a line too long to be read; a block that holds one is answered by it.
    Reply refuseOverlongLine();

    // Another thread may set this flag to have the move being searched played at once: the
    // move of the deepest search that has ended. The brain clears it after each move.
    std::atomic<bool>& stopFlag() { return stop_; }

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

    Reply yxStop(std::string_view argument);

    // A command whose lines run up to DONE: BOARD, whose lines give a position, or a block
    // command that is not played here, whose lines are skipped.
    struct Block {
        std::string unsupported;  // the name of a skipped command
        BoardInput board;
        // Whether an overlong line in it was refused already. It has no default member
        // initializer, with which clang could not default-construct the optional below inside
        // this class; emplace() value-initializes it to false.
        bool answered;
    };
    Reply blockLine(std::string_view line);
    Reply blockDone(Block block);
    void noteInfo(std::string_view key, std::string_view value);
    // The search for our move, within the time allowed for it when there are limits.
    Deepening think(const Position& next);
    // Plays our move in the position after the manager's command and makes it the game's.
    Reply playOurMove(Position next);
    std::optional<std::string> whyNoMove(const Position& next) const;
    Reply newGame();

    BrainPlayer player_;
    Position pos_;
    bool started_ = false;
    bool ended_ = false;
    // Why no move can be played under the rule that INFO gave; none for rule 0.
    std::optional<std::string> ruleFault_;
    TimeControl time_;
    std::atomic<bool> stop_ = false;
    std::optional<Block> block_;  // between a block command and DONE
};

}  // namespace tarnwick::brain
