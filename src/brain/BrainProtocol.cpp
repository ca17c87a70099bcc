#include "brain/BrainProtocol.h"

#include <array>
#include <utility>
#include <variant>

#include "board/Rules.h"
#include "brain/ProtocolFields.h"
#include "players/Player.h"
#include "players/Prediction.h"

namespace tarnwick::brain {

namespace {

// The managers' rule bits; the players know only five or more in a row, which is rule 0, and
// continuous play changes nothing for a single game.
constexpr int continuousPlay = 2;

constexpr Cell centre{8, 8};

BrainProtocol::Reply error(const std::string& reason) {
    return {"ERROR " + reason};
}

constexpr const char* notStartedReason = "no game started; send START 15 first";

BrainProtocol::Reply notStarted() {
    return error(notStartedReason);
}

}  // namespace

BrainProtocol::Command BrainProtocol::commandNamed(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, Command>, 10> commands{{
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
    }};
    for (const auto& [name, command] : commands) {
        if (name == word) return command;
    }
    return nullptr;
}

BrainProtocol::Reply BrainProtocol::handle(std::string_view line) {
    line = trim(line);
    if (boardInput_) return boardLine(line);
    if (line.empty()) return {};
    const auto [word, argument] = splitFirstWord(line);
    if (const Command command = commandNamed(word)) return (this->*command)(argument);
    return {"UNKNOWN the command " + quoted(word) + " is not understood"};
}

BrainProtocol::Reply BrainProtocol::start(std::string_view argument) {
    const auto size = parseNumber(argument);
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
    boardInput_.emplace();
    // The lines up to DONE still belong to this command: they are read, and refused at DONE.
    if (!started_) boardInput_->refuse(notStartedReason);
    return {};
}

BrainProtocol::Reply BrainProtocol::boardLine(std::string_view line) {
    if (line.empty()) return {};
    if (line == "END") return end({});
    if (line != "DONE") {
        boardInput_->add(line);
        return {};
    }
    const BoardInput input = std::move(*boardInput_);
    boardInput_.reset();
    if (input.fault()) return error(*input.fault());
    return playOurMove(input.position());
}

BrainProtocol::Reply BrainProtocol::info(std::string_view argument) {
    const auto [key, value] = splitFirstWord(argument);
    if (key.empty()) return error("INFO needs a key and a value");
    // The other keys (time limits, memory, folder, game type) do not change how we play.
    if (key == "rule") {
        const auto rule = parseNumber(value);
        if (!rule) return error("INFO rule needs a whole number");
        rule_ = *rule;
    }
    return {};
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
    return {"name=\"Tarnwick\", version=\"" TARNWICK_VERSION
            "\", author=\"The Tarnwick developers\", country=\"Unknown\", player=\"" +
            std::string(playerName(player_.kind)) + "\", depth=\"" + std::to_string(player_.depth) +
            "\""};
}

BrainProtocol::Reply BrainProtocol::end(std::string_view) {
    ended_ = true;
    return {};
}

std::optional<std::string> BrainProtocol::whyNoMove(const Position& next) const {
    if ((rule_ & ~continuousPlay) != 0) {
        return "rule " + std::to_string(rule_) +
               " is not played here; the players know only five or more in a row (rule 0)";
    }
    if (holdsFive(next)) return "the position already holds five in a row";
    if (next.stepNum >= maxStones) return "the board is full";
    return std::nullopt;
}

BrainProtocol::Reply BrainProtocol::playOurMove(Position next) {
    if (const auto reason = whyNoMove(next)) return error(*reason);
    const int colour = sideToMove(next.stepNum + 1);
    Reply reply;
    Cell cell = centre;  // the computer opens an empty board on the centre, without searching
    if (next.stepNum > 0) {
        Search search(next);
        const MoveChoice choice = chooseMove(search, next, player_.kind, player_.depth);
        if (!choice.found()) return error("no stone to play next to");
        cell = {choice.x, choice.y};
        reply.push_back("MESSAGE " +
                        std::string(predictionText(choice.score, next.stepNum, player_.depth)));
    }
    next.addStone(cell.x, cell.y, colour);
    ++next.stepNum;
    pos_ = next;
    reply.push_back(protocolCell(cell));
    return reply;
}

}  // namespace tarnwick::brain
