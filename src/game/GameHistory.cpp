#include <algorithm>
#include <string>
#include <string_view>

#include "board/Rules.h"
#include "game/Game.h"

namespace tarnwick {

namespace {

std::string_view replayOutcome(GameResult result) {
    if (result == GameResult::whiteWon) return " White Win";
    if (result == GameResult::blackWon) return " Black Win";
    return " No one Win";
}

// Takes the next move out of the moves ahead; the ones behind it close up.
void dropMoveAhead(GameState& s) {
    auto ahead = s.history.begin() + s.stepNum() + 1;
    std::copy(ahead + 1, ahead + s.movesAhead, ahead);
    *(ahead + s.movesAhead - 1) = {};
    --s.movesAhead;
}

}  // namespace

void Game::stepBack() {
    auto& s = state_;
    auto& pos = s.position;
    if (pos.stepNum > 0) {
        ++s.movesAhead;
        const RecordedMove move = s.history[pos.stepNum];
        --pos.stepNum;
        view_.setCaption(Label::stoneCount, std::to_string(pos.stepNum));
        pos.removeStone(move.x, move.y, move.colour);
        view_.eraseStone(move.x, move.y);
        s.waitingForUser = move.colour == s.userColor;  // the user's own stone came back
    }
    if (pos.stepNum == 0) view_.setEnabled(Button::back, false);
    view_.setEnabled(Button::forward, true);
}

void Game::stepForward() {
    auto& s = state_;
    if (s.movesAhead > 0) {
        const RecordedMove move = s.history[s.stepNum() + 1];
        const Placement placement = place(move.x, move.y, move.colour);
        if (placement == Placement::placed) {
            view_.drawStone(move.x, move.y, move.colour);  // replayed stones carry no ring
            --s.movesAhead;
            s.gameResult = checkWin(s.position, move.x, move.y, move.colour);
            if (s.gameResult != GameResult::running) {
                view_.setCaption(Label::status, replayOutcome(s.gameResult));
            }
            s.waitingForUser = move.colour == -s.userColor;
        } else if (placement == Placement::skipped) {
            dropMoveAhead(s);  // so that ">|" goes on past it
        }
    } else if (s.userColor == 0) {
        computerMove(s.computerPlayer);
    }
    if (s.movesAhead == 0) view_.setEnabled(Button::forward, false);
    view_.setEnabled(Button::back, true);
}

void Game::backwardEnd() {
    do {
        stepBack();
    } while (state_.stepNum() > 0);
}

// Every step forward uses up one move ahead: a placed, skipped or discarded one.
void Game::forwardEnd() {
    do {
        stepForward();
    } while (state_.movesAhead > 0);
}

}  // namespace tarnwick
