/*
 * Moves games between record files and the game state. Reading parses the whole file before the
 * state changes, then lays the moves out as moves ahead on an empty board, from where stepping
 * forward replays them. Saving writes the stones now on the board.
 */
#include <algorithm>
#include <variant>

#include "game/Game.h"

namespace tarnwick {

namespace {

void showFileError(GameView& view, const RecordError& error) {
    view.showMessage(error.message, MessageButtons::ok, MessageTitle::application);
}

}  // namespace

bool Game::readGame() {
    const RecordReadResult read = readRecordFile(state_.fileName);
    if (const auto* error = std::get_if<RecordError>(&read)) {
        showFileError(view_, *error);
        return false;
    }
    loadRecord(std::get<GameRecord>(read));
    return true;
}

void Game::loadRecord(const GameRecord& record) {
    auto& s = state_;
    s.userColor = black;  // so that the new game places no opening stone
    newGame();
    s.waitingForUser = true;
    // Must follow newGame, which clears the history and movesAhead. Row 0 stays unused: three
    // moves fill rows 1 to 3, with stepNum 0 and movesAhead 3. The record may hold at most
    // maxStones moves.
    std::copy(record.moves.begin(), record.moves.end(), s.history.begin() + 1);
    s.userColor = record.userColor;
    if (s.userColor == white) s.waitingForUser = false;
    // The board stays empty with every recorded move ahead.
    s.movesAhead = static_cast<int>(record.moves.size());
    view_.setEnabled(Button::forward, true);
}

bool Game::loadAndReplay(const std::string& path) {
    setFileName(path);
    if (!readGame()) return false;
    // Without moves the single step still disables the forward button, and plays a computer move
    // if userColor is 0.
    do {
        stepForward();
    } while (state_.movesAhead > 0);
    return true;
}

void Game::setFileName(const std::string& path) {
    state_.fileName = path;
}

bool Game::saveGame() {
    const auto& s = state_;
    GameRecord record;
    // Moves ahead are left out: five stones and two steps back save rows 1 to 3.
    record.moves.assign(s.history.begin() + 1, s.history.begin() + 1 + s.stepNum());
    record.userColor = s.userColor;
    if (const auto error = writeRecordFile(s.fileName, record)) {
        showFileError(view_, *error);
        return false;
    }
    return true;
}

void Game::showFileName(const std::string& path) {
    setFileName(path);
    view_.setWindowTitle(state_.baseTitle + "      " + path);
}

void Game::readCommand(const std::string& path) {
    if (path.empty()) return;
    showFileName(path);  // before the file is touched, so it names a refused file too
    readGame();
}

void Game::saveCommand(const std::string& path) {
    if (path.empty()) return;
    showFileName(path);
    saveGame();
}

}  // namespace tarnwick
