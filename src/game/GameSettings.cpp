#include <string>

#include "board/Rules.h"
#include "game/Game.h"
#include "game/WholeNumber.h"

namespace tarnwick {

namespace {

using Knowledge = SettingsForm::Knowledge;

constexpr std::string_view userText = "User";
constexpr std::string_view computerAText = "Computer A";
constexpr std::string_view computerBText = "Computer B";

// Shows a side's kind in its combo box; a knowing kind also selects its option. A kind
// outside 0..4 leaves the box at its design text and says so.
void fillSide(GameView& view, PlayerKind kind, std::string& text, Knowledge& knowledge,
              std::string_view fault) {
    switch (kind) {
        case PlayerKind::user:
            text = userText;
            return;
        case PlayerKind::computerA:
            text = computerAText;
            return;
        case PlayerKind::computerB:
            text = computerBText;
            return;
        case PlayerKind::aKnowsB:
            text = computerAText;
            knowledge = Knowledge::aKnowsB;
            return;
        case PlayerKind::bKnowsA:
            text = computerBText;
            knowledge = Knowledge::bKnowsA;
            return;
    }
    view.showMessage(fault, MessageButtons::ok, MessageTitle::application);
}

// A recognised player text gives the side its kind and says who the user or the computer is;
// any other text changes nothing.
void takeSide(GameState& s, std::string_view text, int colour) {
    PlayerKind& side = colour == black ? s.blackSide : s.whiteSide;
    if (text == userText) {
        side = PlayerKind::user;
        s.userColor = colour;
    } else if (text == computerAText || text == computerBText) {
        side = text == computerAText ? PlayerKind::computerA : PlayerKind::computerB;
        s.computerPlayer = side;
        s.computerColor = colour;
    }
}

// In a game between the computers one of them may model the other: A knows B goes to black
// when black is Computer A, else to white; B knows A likewise for Computer B.
void giveKnowledge(GameState& s, GameView& view, Knowledge knowledge) {
    if (knowledge == Knowledge::nothing) return;
    const bool aKnows = knowledge == Knowledge::aKnowsB;
    const PlayerKind knower = aKnows ? PlayerKind::aKnowsB : PlayerKind::bKnowsA;
    const std::string_view caption = aKnows ? "A Knows B" : "B Knows A";
    if (s.blackSide == (aKnows ? PlayerKind::computerA : PlayerKind::computerB)) {
        s.blackSide = knower;
        view.setCaption(Label::blackPlayer, caption);
    } else {
        s.whiteSide = knower;
        view.setCaption(Label::whitePlayer, caption);
    }
}

}  // namespace

SettingsForm Game::settingsForOpening() {
    SettingsForm form;  // the dialog's design state; the depth boxes keep it
    fillSide(view_, state_.blackSide, form.black, form.knowledge, "incorrect for blackSide");
    fillSide(view_, state_.whiteSide, form.white, form.knowledge, "incorrect for whiteSide");
    return form;
}

// Deeper than maxSettingsDepth a full-width search takes minutes a move.
std::optional<std::string> Game::settingsError(const SettingsForm& form) const {
    for (const std::string* text : {&form.depthA, &form.depthB}) {
        const auto depth = wholeNumber(*text);
        if (!depth || *depth < 1 || *depth > maxSettingsDepth) {
            return "The search depth must be a whole number from 1 to " +
                   std::to_string(maxSettingsDepth) + ".";
        }
    }
    return std::nullopt;
}

void Game::applySettings(const SettingsForm& form) {
    auto& s = state_;
    if (s.gameResult != gameRunning) newGame();  // a finished game makes way for a new one
    // settingsError has vetted the depths; a text it would refuse keeps the depth as it was.
    s.depthB = wholeNumber(form.depthB).value_or(s.depthB);
    s.depthA = wholeNumber(form.depthA).value_or(s.depthA);
    takeSide(s, form.black, black);
    takeSide(s, form.white, white);
    view_.setCaption(Label::blackPlayer, form.black);
    view_.setCaption(Label::whitePlayer, form.white);

    const bool blackUser = s.blackSide == PlayerKind::user;
    const bool whiteUser = s.whiteSide == PlayerKind::user;
    if (blackUser && whiteUser) {
        s.twoUsers = true;
        s.waitingForUser = true;
        view_.setCaption(Label::status, "Users are running");
    } else if (!blackUser && !whiteUser) {
        s.twoUsers = false;
        s.waitingForUser = false;
        giveKnowledge(s, view_, form.knowledge);
        computerGame();
    } else {
        s.twoUsers = false;
        if (s.computerColor == sideToMove(s.stepNum() + 1)) {
            s.movesAhead = 0;  // the computer's move discards the moves ahead
            view_.setEnabled(Button::forward, false);
            computerMove(s.computerPlayer);
        } else {
            s.waitingForUser = true;
        }
    }
}

}  // namespace tarnwick
