#include "game/Game.h"

#include <string>

#include "Version.h"
#include "board/Rules.h"

namespace tarnwick {

namespace {

// A stone that could not be played ends the game when the user asks to: the board closes
// and the moves ahead can no longer be replayed onto it.
void endGameAfterFault(GameState& s, GameView& view) {
    s.waitingForUser = false;
    s.movesAhead = 0;
    view.setEnabled(Button::forward, false);
}

void showEndMessage(GameView& view, std::string_view text) {
    view.showMessage(text, MessageButtons::ok, MessageTitle::application);
}

}  // namespace

Game::Game(GameView& view) : view_(view) {}

void Game::startUp() {
    state_.baseTitle = "Tarnwick Version " + std::string(version);
    initGame();
    newGame();
}

void Game::initGame() {
    auto& s = state_;
    const std::string size = std::to_string(boardSize);
    s.baseTitle += "  " + size + "*" + size + "  ";
    view_.setWindowTitle(s.baseTitle);
    // The score constants and the cell size are fixed, and the window tables are built on
    // first use, so only the configuration is left to set.
    s.twoUsers = false;
    s.userColor = white;
    s.waitingForUser = true;
    s.blackSide = PlayerKind::computerA;
    s.whiteSide = PlayerKind::user;
    s.computerPlayer = PlayerKind::computerA;
    s.computerColor = black;
    // The first depths are those the settings dialog's depth boxes are designed with.
    const Settings designed;
    s.depthA = designed.depthA.value_or(1);
    s.depthB = designed.depthB.value_or(1);
}

void Game::newGame() {
    auto& s = state_;
    view_.drawGrid();
    s.position.clear();
    s.history = {};
    if (s.userColor == white) place(centreCell.x, centreCell.y, black);
    s.waitingForUser = true;
    s.suggestionOn = false;
    view_.setCaption(Label::suggestionSwitch, "no suggestion");
    s.movesAhead = 0;
}

bool Game::placeStone(int x, int y, int colour) {
    return place(x, y, colour) == Placement::placed;
}

Game::Placement Game::place(int x, int y, int colour) {
    auto& s = state_;
    if (!isColour(colour)) {
        // Only a loaded record can bring such a colour; nothing is placed, so the record and
        // the tables stay as they were.
        const auto answer = view_.showMessage("error in Putchess! press cancle to endGame!",
                                              MessageButtons::okCancel, MessageTitle::none);
        if (answer == MessageAnswer::ok) return Placement::skipped;
        endGameAfterFault(s, view_);
        return Placement::gameEnded;
    }
    auto& pos = s.position;
    ++pos.stepNum;
    view_.setCaption(Label::stoneCount, std::to_string(pos.stepNum));
    s.history[pos.stepNum] = {colour, x, y};
    pos.addStone(x, y, colour);
    view_.drawStone(x, y, colour);
    if (colour == -s.userColor) view_.drawMoveMark(x, y, colour);
    view_.refresh();  // the stone shows before the search that often follows
    return Placement::placed;
}

void Game::clickCell(Cell cell) {
    auto& s = state_;
    if (!s.waitingForUser) return;
    if (!s.twoUsers) s.waitingForUser = false;  // closed while the reply is worked out
    if (s.position.stone(cell.x, cell.y) != 0) {
        s.waitingForUser = true;
        return;
    }
    userMove(cell.x, cell.y);
}

void Game::userMove(int x, int y) {
    auto& s = state_;
    view_.setEnabled(Button::back, false);
    s.movesAhead = 0;
    view_.setEnabled(Button::forward, false);
    if (s.stepNum() > 0) {
        // Paints over the marker ring of the opponent's last stone.
        const RecordedMove& last = s.history[s.stepNum()];
        view_.drawStone(last.x, last.y, -s.userColor);
    }
    const Placement placement = place(x, y, s.userColor);
    if (placement != Placement::placed) {
        view_.setEnabled(Button::back, true);
        if (placement == Placement::skipped) s.waitingForUser = true;  // as if never clicked
        return;
    }
    s.gameResult = checkWin(s.position, x, y, s.userColor);
    if (s.gameResult != GameResult::running) {
        view_.setEnabled(Button::back, true);
        if (s.gameResult == GameResult::drawn) {
            showEndMessage(view_, "Game Over! No one Win.");
        } else if (wonBy(s.gameResult, s.userColor)) {
            showEndMessage(view_, "GameOver! You Win!");
        }
        return;
    }
    if (!s.twoUsers) {
        computerMove(s.computerPlayer);
        view_.setEnabled(Button::back, true);
    } else {
        s.userColor = -s.userColor;
    }
}

void Game::setPlayers(PlayerKind black, PlayerKind white) {
    state_.blackSide = black;
    state_.whiteSide = white;
}

void Game::setDepths(int depthA, int depthB) {
    state_.depthA = depthA;
    state_.depthB = depthB;
}

void Game::playOpening(std::span<const Cell> stones) {
    auto& s = state_;
    s.userColor = white;  // so that the new game begins with black's centre stone
    newGame();
    s.twoUsers = true;  // a placed stone hands the turn over without a computer reply
    int colour = white;
    for (const Cell& stone : stones) {
        s.userColor = colour;
        userMove(stone.x, stone.y);
        colour = -colour;
    }
}

void Game::handOverToComputers() {
    state_.twoUsers = false;
    state_.waitingForUser = false;
}

void Game::takeOver(const GameState& other) {
    GameState taken = other;
    taken.fileName = std::move(state_.fileName);
    taken.baseTitle = std::move(state_.baseTitle);
    state_ = std::move(taken);
}

void Game::computerGame() {
    auto& s = state_;
    s.movesAhead = 0;
    view_.setEnabled(Button::forward, false);
    bool blackToMove = sideToMove(s.stepNum() + 1) == black;
    bool stopped = false;
    do {
        // The user may stop the game between two moves: it stays undecided, as it stands.
        stopped = view_.stopRequested();
        if (stopped) break;
        s.gameResult = computerMove(blackToMove ? s.blackSide : s.whiteSide);
        blackToMove = !blackToMove;
    } while (s.gameResult == GameResult::running);

    // A draw keeps the text that the last computer move wrote.
    if (stopped) {
        view_.setCaption(Label::status, "Game stopped");
    } else if (s.gameResult == GameResult::whiteWon) {
        view_.setCaption(Label::status, playsForA(s.whiteSide) ? "GameOver! A (white) Win!"
                                                               : "GameOver! B (white) Win!");
    } else if (s.gameResult == GameResult::blackWon) {
        view_.setCaption(Label::status, playsForA(s.blackSide) ? "GameOver! A (black) Win!"
                                                               : "GameOver! B (black) Win!");
    }
    view_.setEnabled(Button::back, true);
    s.waitingForUser = false;
}

}  // namespace tarnwick
