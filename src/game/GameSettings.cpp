#include <string>

#include "board/Rules.h"
#include "game/Game.h"

namespace tarnwick {

namespace {

using Knowledge = Settings::Knowledge;

// What a side's label shows for a player the dialog offers.
std::string_view sideCaption(PlayerKind kind) {
    switch (kind) {
        case PlayerKind::user:
            return "User";
        case PlayerKind::computerA:
        case PlayerKind::aKnowsB:
            return "Computer A";
        case PlayerKind::computerB:
        case PlayerKind::bKnowsA:
            return "Computer B";
    }
    return "";
}

std::string_view sideCaption(const SideChoice& choice) {
    if (const auto* kind = std::get_if<PlayerKind>(&choice)) return sideCaption(*kind);
    return std::get<std::string>(choice);
}

// Shows a side's kind in its box; a knowing kind shows its computer and selects its option.
// A kind outside 0..4 leaves the box at its design choice and says so.
void fillSide(GameView& view, PlayerKind kind, SideChoice& choice, Knowledge& knowledge,
              std::string_view fault) {
    switch (kind) {
        case PlayerKind::user:
        case PlayerKind::computerA:
        case PlayerKind::computerB:
            choice = kind;
            return;
        case PlayerKind::aKnowsB:
            choice = PlayerKind::computerA;
            knowledge = Knowledge::aKnowsB;
            return;
        case PlayerKind::bKnowsA:
            choice = PlayerKind::computerB;
            knowledge = Knowledge::bKnowsA;
            return;
    }
    view.showMessage(fault, MessageButtons::ok, MessageTitle::application);
}

// A player the dialog offers gives the side its kind and says who the user or the computer
// is; a name it does not know changes nothing.
void takeSide(GameState& s, const SideChoice& choice, int colour) {
    const auto* kind = std::get_if<PlayerKind>(&choice);
    if (!kind) return;
    PlayerKind& side = colour == black ? s.blackSide : s.whiteSide;
    if (*kind == PlayerKind::user) {
        side = PlayerKind::user;
        s.userColor = colour;
    } else if (*kind == PlayerKind::computerA || *kind == PlayerKind::computerB) {
        side = *kind;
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

Settings Game::settingsForOpening() {
    Settings settings;  // the dialog's design state; the depth boxes keep it
    fillSide(view_, state_.blackSide, settings.black, settings.knowledge,
             "incorrect for blackSide");
    fillSide(view_, state_.whiteSide, settings.white, settings.knowledge,
             "incorrect for whiteSide");
    return settings;
}

std::optional<std::string> Game::settingsError(const Settings& settings) const {
    for (const auto& depth : {settings.depthA, settings.depthB}) {
        if (!depth || *depth < 1 || *depth > maxSettingsDepth) {
            return "The search depth must be a whole number from 1 to " +
                   std::to_string(maxSettingsDepth) + ".";
        }
    }
    return std::nullopt;
}

void Game::applySettings(const Settings& settings) {
    auto& s = state_;
    if (s.gameResult != GameResult::running) newGame();  // a finished game makes way for a new one
    // settingsError has vetted the depths; one it would refuse keeps the depth as it was.
    s.depthB = settings.depthB.value_or(s.depthB);
    s.depthA = settings.depthA.value_or(s.depthA);
    takeSide(s, settings.black, black);
    takeSide(s, settings.white, white);
    view_.setCaption(Label::blackPlayer, sideCaption(settings.black));
    view_.setCaption(Label::whitePlayer, sideCaption(settings.white));

    const bool blackUser = s.blackSide == PlayerKind::user;
    const bool whiteUser = s.whiteSide == PlayerKind::user;
    if (blackUser && whiteUser) {
        s.twoUsers = true;
        s.waitingForUser = true;
        view_.setCaption(Label::status, "Users are running");
    } else if (!blackUser && !whiteUser) {
        s.twoUsers = false;
        s.waitingForUser = false;
        giveKnowledge(s, view_, settings.knowledge);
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
