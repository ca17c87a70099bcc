#include <string>

#include "board/Rules.h"
#include "game/Game.h"
#include "players/Player.h"
#include "players/Prediction.h"

namespace tarnwick {

namespace {

std::string_view runningText(PlayerKind kind) {
    switch (kind) {
        case PlayerKind::computerA:
            return "Computer A is running";
        case PlayerKind::computerB:
            return "Computer B is running";
        case PlayerKind::aKnowsB:
            return "Computer A(knows B) is running";
        case PlayerKind::bKnowsA:
            return "Computer B(knows A) is running";
        case PlayerKind::user:
            break;
    }
    return "";
}

// The result of a position in which no move was chosen: the colour that already has five,
// else a draw, so that a game between computers ends instead of repeating the move.
GameResult resultWithoutMove(const Position& pos) {
    if (pos.patterns(5, black) > 0) return GameResult::blackWon;
    if (pos.patterns(5, white) > 0) return GameResult::whiteWon;
    return GameResult::drawn;
}

// The most plies whose full-width count of move sequences, F x (F - 1) x ..., stays below
// 50000; all F plies when even their product does.
int suggestionDepth(int freeCells) {
    double sequences = freeCells;
    int depth = 1;
    int left = freeCells;
    while (sequences < 50000 && left > 0) {
        ++depth;
        --left;
        sequences *= left;
    }
    return depth - 1;
}

// Keeps the view busy while it lives.
class BusyView {
public:
    explicit BusyView(GameView& view) : view_(view) { view_.setBusy(true); }
    ~BusyView() { view_.setBusy(false); }
    BusyView(const BusyView&) = delete;
    BusyView& operator=(const BusyView&) = delete;

private:
    GameView& view_;
};

}  // namespace

GameResult Game::computerMove(PlayerKind kind) {
    auto& s = state_;
    if (s.stepNum() == 0) {
        place(centreCell.x, centreCell.y, black);  // the opening needs no search
        s.gameResult = GameResult::running;
    } else {
        s.gameResult = playSearchedMove(kind);
    }

    if (s.gameResult == GameResult::running) {
        s.waitingForUser = true;
        if (s.suggestionOn) showSuggestion();
    } else if (s.gameResult == GameResult::drawn) {
        view_.setCaption(Label::status, "Game Over! No one Win.");
    } else if (wonBy(s.gameResult, -s.userColor)) {
        view_.setCaption(Label::status, "Game Over! Computer Win.");
    }
    return s.gameResult;
}

GameResult Game::playSearchedMove(PlayerKind kind) {
    auto& s = state_;
    auto& pos = s.position;
    s.savedStepNum = pos.stepNum;
    const int colour = sideToMove(pos.stepNum + 1);
    const int depth = playsForA(kind) ? s.depthA : s.depthB;
    const BusyView busy(view_);
    // Shown before the search starts, which may take long.
    view_.setCaption(Label::searchDepth, std::to_string(depth));
    view_.setCaption(Label::status, runningText(kind));
    // Below depth 1 the search chooses nothing, and a negative depth would search on to the
    // full board.
    const PlayerKind opponent = colour == black ? s.whiteSide : s.blackSide;
    const MoveChoice choice =
        depth >= 1 ? chooseMove(search_, pos, kind, depth, opponent) : MoveChoice{};
    pos.stepNum = s.savedStepNum;
    view_.setCaption(Label::prediction, predictionText(choice.score, s.savedStepNum, depth));

    GameResult result = GameResult::running;
    if (choice.found()) {
        place(choice.x, choice.y, colour);
        result = checkWin(pos, choice.x, choice.y, colour);
    } else {
        result = resultWithoutMove(pos);
    }
    showCandidates();
    return result;
}

void Game::showCandidates() {
    const Position& pos = state_.position;
    int count = 0;
    for (int x = 1; x <= boardSize; ++x) {
        for (int y = 1; y <= boardSize; ++y) {
            if (!pos.isCandidate(x, y)) continue;
            ++count;
            view_.drawCandidateBox(x, y);
        }
    }
    view_.setCaption(Label::candidateCount, std::to_string(count));
    view_.refresh();
}

void Game::toggleSuggestion() {
    auto& s = state_;
    if (s.suggestionOn) {
        s.suggestionOn = false;
        view_.setCaption(Label::suggestionSwitch, "no suggestion");
    } else {
        s.suggestionOn = true;
        view_.setCaption(Label::suggestionSwitch, "suggestion");
        showSuggestion();
    }
}

void Game::showSuggestion() {
    Position& pos = state_.position;
    const int depth = suggestionDepth(maxStones - pos.stepNum);
    view_.setCaption(Label::searchDepth, std::to_string(depth));
    // Computer A suggests, whoever plays. On the empty or full board, or with a five on it, the
    // search chooses no cell and there is nothing fresh to mark.
    const MoveChoice choice = [&] {
        const BusyView busy(view_);
        return chooseMove(search_, pos, PlayerKind::computerA, depth);
    }();
    if (choice.found()) view_.drawSuggestionMark(choice.x, choice.y);
}

}  // namespace tarnwick
