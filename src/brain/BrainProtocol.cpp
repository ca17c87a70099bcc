#include "brain/BrainProtocol.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <variant>

#include "Version.h"
#include "board/Rules.h"
#include "brain/Deepening.h"
#include "brain/LineSplitter.h"
#include "brain/ProtocolFields.h"
#include "players/Prediction.h"
#include "records/WholeNumber.h"

namespace tarnwick::brain {

namespace {

// The managers' rule bits: the players know only five or more in a row in a single game, which
// is rule 0. Continuous play (bit 2) goes on past a five with its stones marked as blocked
// cells, and the players cannot play around those.
constexpr int freestyle = 0;

BrainProtocol::Reply error(const std::string& reason) {
    return {"ERROR " + reason};
}

// What the search did, for the manager's log: the depth reached of the deepest allowed, the
// score of that depth's search, the nodes and the time of all the searches.
std::string searchMessage(const Deepening& found, int maxDepth) {
    return "MESSAGE depth " + std::to_string(found.depth) + " of " + std::to_string(maxDepth) +
           ", score " + std::to_string(found.choice.score) + ", " + std::to_string(found.nodes) +
           " nodes, " + std::to_string(found.time.count()) + " ms";
}

constexpr const char* notStartedReason = "no game started; send START 15 first";

BrainProtocol::Reply notStarted() {
    return error(notStartedReason);
}

}  // namespace

BrainProtocol::Command BrainProtocol::commandNamed(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, Command>, 11> commands{{
        {"START", &BrainProtocol::start},
        {"RECTSTART", &BrainProtocol::rectStart},
        {"RESTART", &BrainProtocol::restart},
        {"BEGIN", &BrainProtocol::begin},
        {"TURN", &BrainProtocol::turn},
        {"BOARD", &BrainProtocol::board},
        {"INFO", &BrainProtocol::info},
        {"TAKEBACK", &BrainProtocol::takeback},
        {"ABOUT", &BrainProtocol::about},
        {"END", &BrainProtocol::end},
        {"YXSTOP", &BrainProtocol::yxStop},
    }};
    for (const auto& [name, command] : commands) {
        if (name == word) return command;
    }
    return nullptr;
}

BrainProtocol::Reply BrainProtocol::handle(std::string_view line) {
    line = trim(line);
    if (block_) return blockLine(line);
    if (line.empty()) return {};
    const auto [word, argument] = splitFirstWord(line);
    if (const Command command = commandNamed(word)) return (this->*command)(argument);
    // Managers send positions in blocks up to DONE under names that end in BOARD.
    if (word.ends_with("BOARD")) {
        block_.emplace().unsupported = word;
        return {};
    }
    return {"UNKNOWN the command " + quoted(word) + " is not understood"};
}

BrainProtocol::Reply BrainProtocol::refuseOverlongLine() {
    Reply refusal =
        error("a line of more than " + std::to_string(maxLineLength) + " bytes was skipped unread");
    if (!block_) return refusal;
    if (block_->answered) return {};
    block_->answered = true;
    return refusal;
}

BrainProtocol::Reply BrainProtocol::start(std::string_view argument) {
    const auto size = wholeNumber(argument);
    if (!size) return error("START needs the board size, as in START 15");
    if (*size != boardSize) return error("only a 15 x 15 board can be played");
    return newGame();
}

BrainProtocol::Reply BrainProtocol::rectStart(std::string_view argument) {
    const auto size = parseNumbers(argument, 2);
    if (!size) return error("RECTSTART needs the width and height, as in RECTSTART 15,15");
    if ((*size)[0] != boardSize || (*size)[1] != boardSize) {
        return error("only a 15 x 15 board can be played");
    }
    return newGame();
}

BrainProtocol::Reply BrainProtocol::restart(std::string_view) {
    if (!started_) return notStarted();
    return newGame();
}

BrainProtocol::Reply BrainProtocol::newGame() {
    pos_.clear();
    started_ = true;
    return {"OK"};
}

BrainProtocol::Reply BrainProtocol::begin(std::string_view) {
    if (!started_) return notStarted();
    if (pos_.stepNum != 0) return error("BEGIN opens an empty board; send BOARD for a position");
    return playOurMove(pos_);
}

BrainProtocol::Reply BrainProtocol::turn(std::string_view argument) {
    if (!started_) return notStarted();
    const auto cell = readCell(argument);
    if (const auto* fault = std::get_if<std::string>(&cell)) return error(*fault);
    const auto [x, y] = std::get<Cell>(cell);
    if (pos_.stone(x, y) != 0) return error(protocolCell({x, y}) + " is already taken");
    Position next = pos_;
    next.addStone(x, y, sideToMove(next.stepNum + 1));
    ++next.stepNum;
    return playOurMove(next);
}

BrainProtocol::Reply BrainProtocol::board(std::string_view) {
    block_.emplace();
    // The lines up to DONE still belong to this command: they are read, and refused at DONE.
    if (!started_) block_->board.refuse(notStartedReason);
    return {};
}

BrainProtocol::Reply BrainProtocol::blockLine(std::string_view line) {
    if (line.empty()) return {};
    if (line == "END") return end({});
    if (line != "DONE") {
        if (block_->unsupported.empty()) block_->board.add(line);
        return {};
    }
    Block block = std::move(*block_);
    block_.reset();
    return blockDone(std::move(block));
}

BrainProtocol::Reply BrainProtocol::blockDone(Block block) {
    if (block.answered) return {};
    if (!block.unsupported.empty()) {
        return {"UNKNOWN the block command " + quoted(block.unsupported) +
                " is not understood; its lines up to DONE were skipped"};
    }
    if (block.board.fault()) return error(*block.board.fault());
    return playOurMove(block.board.position());
}

// INFO expects no answer: a reply would be read as the answer to the next command. A value
// that cannot be used is kept out of play: an unknown rule refuses the moves until INFO gives a
// rule again; an unreadable time leaves the earlier one in force.
BrainProtocol::Reply BrainProtocol::info(std::string_view argument) {
    const auto [key, value] = splitFirstWord(argument);
    noteInfo(key, value);
    return {};
}

void BrainProtocol::noteInfo(std::string_view key, std::string_view value) {
    const auto number = wholeNumber(value);
    if (key == "rule") {
        if (!number) {
            ruleFault_ = "the rule " + quoted(value) + " given by INFO is not a rule number";
        } else if (*number != freestyle) {
            ruleFault_ = "rule " + std::to_string(*number) +
                         " is not played here; the players know only five or more in a row in a "
                         "single game (rule 0)";
        } else {
            ruleFault_.reset();
        }
        return;
    }
    if (!number) return;
    // A manager whose clock has run past the limit may send a time below zero: no time left.
    const int ms = std::max(*number, 0);
    if (key == "timeout_turn") time_.setTurnLimit(ms);
    if (key == "timeout_match") time_.setMatchLimit(ms);
    if (key == "time_left") time_.setTimeLeft(ms);
}

BrainProtocol::Reply BrainProtocol::takeback(std::string_view argument) {
    if (!started_) return notStarted();
    const auto cell = readCell(argument);
    if (const auto* fault = std::get_if<std::string>(&cell)) return error(*fault);
    const auto [x, y] = std::get<Cell>(cell);
    const int colour = pos_.stone(x, y);
    if (colour == 0) return error("there is no stone on " + protocolCell({x, y}));
    pos_.removeStone(x, y, colour);
    --pos_.stepNum;
    return {"OK"};
}

BrainProtocol::Reply BrainProtocol::about(std::string_view) {
    return {"name=\"Tarnwick\", version=\"" + std::string(version) +
            "\", author=\"The Tarnwick developers\", country=\"Unknown\", player=\"" +
            std::string(playerName(player_.kind)) + "\", depth=\"" + std::to_string(player_.depth) +
            "\""};
}

BrainProtocol::Reply BrainProtocol::end(std::string_view) {
    ended_ = true;
    return {};
}

// A stop request that comes after the move has been sent has nothing left to stop.
BrainProtocol::Reply BrainProtocol::yxStop(std::string_view) {
    return {};
}

std::optional<std::string> BrainProtocol::whyNoMove(const Position& next) const {
    if (ruleFault_) return ruleFault_;
    if (holdsFive(next)) return "the position already holds five in a row";
    if (next.stepNum >= maxStones) return "the board is full";
    return std::nullopt;
}

Deepening BrainProtocol::think(const Position& next) {
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (const auto allowance = time_.allowance()) {
        deadline = std::chrono::steady_clock::now() + *allowance;
    }
    const Deepening found = deepen(next, player_.kind, player_.depth, stop_, deadline);
    stop_ = false;  // a stop request ends the search of one move
    return found;
}

BrainProtocol::Reply BrainProtocol::playOurMove(Position next) {
    if (const auto reason = whyNoMove(next)) return error(*reason);
    const int colour = sideToMove(next.stepNum + 1);
    Reply reply;
    Cell cell = centreCell;  // the computer opens an empty board on the centre, without searching
    if (next.stepNum > 0) {
        const Deepening found = think(next);
        if (!found.choice.found()) return error("no stone to play next to");
        cell = {found.choice.x, found.choice.y};
        reply.push_back("MESSAGE " +
                        std::string(predictionText(found.choice.score, next.stepNum, found.depth)));
        reply.push_back(searchMessage(found, player_.depth));
    }
    next.addStone(cell.x, cell.y, colour);
    ++next.stepNum;
    pos_ = next;
    reply.push_back(protocolCell(cell));
    return reply;
}

}  // namespace tarnwick::brain
