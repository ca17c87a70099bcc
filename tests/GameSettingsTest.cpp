/*
 * Drives a Game through a RecordingView and checks the settings from both ends: what the dialog
 * opens with and which depths it refuses, then what the game becomes once settings are applied.
 * The fixture starts the game, form() builds the Settings, and replay() puts a known run of stones
 * on the board first where a test needs one. Results are read from the game state through s and
 * from the captions, buttons and messages kept by view. A computer whose turn it is has already
 * moved when applySettings returns, so the tests look at the state straight after the call.
 */
#include <gtest/gtest.h>

#include "board/Rules.h"
#include "game/Game.h"
#include "records/WholeNumber.h"
#include "support/GameFixtures.h"
#include "support/RecordingView.h"

namespace tarnwick {
namespace {

using test::positionFromHistory;
using test::putStones;
using test::RecordingView;
using Knowledge = Settings::Knowledge;

constexpr PlayerKind user = PlayerKind::user;
constexpr PlayerKind computerA = PlayerKind::computerA;
constexpr PlayerKind computerB = PlayerKind::computerB;

class GameSettingsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from a freshly started
    // game with the centre stone on the board and no stones left by another test.
    GameSettingsTest() { game.startUp(); }

    // The defaults, depth 1 in both rows and no knowledge, let a test name only the values it is
    // about.
    static Settings form(SideChoice black, SideChoice white, std::optional<int> depthA = 1,
                         std::optional<int> depthB = 1, Knowledge knowledge = Knowledge::nothing) {
        return {std::move(black), std::move(white), depthA, depthB, knowledge};
    }

    // The moves as a loaded record replays them, with the user as white.
    void replay(const std::vector<RecordedMove>& moves) {
        // Loading alone is not enough for the tests that follow: forwardEnd plays the loaded
        // moves, so that the stones count in stepNum and in the result.
        game.loadRecord({moves, white});
        game.forwardEnd();
    }

    // A game under way with white's reply on the board: black is to move.
    void runningGameWithTwoStones() {
        replay({{black, 8, 8}, {white, 9, 9}});
        // ASSERT_EQ returns from the function it stands in, which therefore has to return void.
        ASSERT_EQ(s.gameResult, GameResult::running);
        view.clearCalls();
    }

    // The order of these three members matters: game is built from view, and s is bound to the
    // state of game. Since s is a reference, it shows the state after each command without being
    // fetched again.
    RecordingView view;
    Game game{view};
    const GameState& s = game.state();
};

// The first two fields are set in the game and the rest are expected in the dialog. A knowing kind
// is split in two there: aKnowsB on a side is shown as computerA together with Knowledge::aKnowsB.
struct OpeningCase {
    PlayerKind blackSide;
    PlayerKind whiteSide;
    PlayerKind black;  // what the dialog opens with
    PlayerKind white;
    Knowledge knowledge;
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter of a
// failing case, so it has to stay in the namespace of the struct.
void PrintTo(const OpeningCase& c, std::ostream* out) {
    *out << static_cast<int>(c.blackSide) << " " << static_cast<int>(c.whiteSide);
}

// GameSettingsTest already derives from Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SettingsOpeningTest : public GameSettingsTest,
                            public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(SettingsOpeningTest, DialogShowsThePlayersAndTheDesignedDepths) {
    const OpeningCase& c = GetParam();
    game.setPlayers(c.blackSide, c.whiteSide);
    // Neither depth is 3, so the 3 and 3 expected below show that the dialog does not open with
    // the depths the game holds.
    game.setDepths(2, 5);
    const Settings shown = game.settingsForOpening();
    EXPECT_EQ(shown.black, SideChoice(c.black));
    EXPECT_EQ(shown.white, SideChoice(c.white));
    EXPECT_EQ(shown.knowledge, c.knowledge);
    EXPECT_EQ(shown.depthA, 3);
    EXPECT_EQ(shown.depthB, 3);
    EXPECT_TRUE(view.messages.empty());
}

// The last case has the knowing player on white: black shows computerB and white computerA, so the
// split goes by kind and not by colour.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsOpeningTest,
                         ::testing::Values(OpeningCase{PlayerKind::user, PlayerKind::user, user,
                                                       user, Knowledge::nothing},
                                           OpeningCase{PlayerKind::computerA, PlayerKind::computerB,
                                                       computerA, computerB, Knowledge::nothing},
                                           OpeningCase{PlayerKind::aKnowsB, PlayerKind::computerB,
                                                       computerA, computerB, Knowledge::aKnowsB},
                                           OpeningCase{PlayerKind::computerA, PlayerKind::bKnowsA,
                                                       computerA, computerB, Knowledge::bKnowsA},
                                           OpeningCase{PlayerKind::computerB, PlayerKind::aKnowsB,
                                                       computerB, computerA, Knowledge::aKnowsB}));

TEST_F(GameSettingsTest, DialogReportsAKindItCannotShow) {
    // Neither number is a kind the dialog can show, so each side falls back on its own default and
    // reports itself.
    game.setPlayers(static_cast<PlayerKind>(7), static_cast<PlayerKind>(-1));
    const Settings shown = game.settingsForOpening();
    EXPECT_EQ(shown.black, SideChoice(computerA));  // the design choices
    EXPECT_EQ(shown.white, SideChoice(user));
    // The whole list is compared, which fixes the number of messages as well as their order, black
    // before white.
    const std::vector<RecordingView::Message> expected{
        {"incorrect for blackSide", MessageButtons::ok, MessageTitle::application},
        {"incorrect for whiteSide", MessageButtons::ok, MessageTitle::application}};
    EXPECT_EQ(view.messages, expected);
}

struct DepthCase {
    const char* text;
    bool accepted;
};

// The quotes keep the empty text and the one made of blanks apart in a failure message.
void PrintTo(const DepthCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class SettingsDepthTest : public GameSettingsTest,
                          public ::testing::WithParamInterface<DepthCase> {};

TEST_P(SettingsDepthTest, OnlyWholeDepthsFromOneToTheCeilingAreAccepted) {
    const DepthCase& c = GetParam();
    const std::string refusal = "The search depth must be a whole number from 1 to 8.";
    // Each text is tried in both rows while the other row holds a valid 3, so a refusal can only
    // come from the row under test.
    for (const bool blackRow : {true, false}) {
        // The dialog reads a depth box as a whole number, or as none.
        const Settings f = blackRow ? form(computerA, user, wholeNumber(c.text), 3)
                                    : form(computerA, user, 3, wholeNumber(c.text));
        // No value means the settings are accepted. The same sentence answers a number out of
        // range, such as 9, and a text that is no number, such as x.
        const auto error = game.settingsError(f);
        if (c.accepted) {
            EXPECT_EQ(error, std::nullopt) << c.text;
        } else {
            EXPECT_EQ(error, refusal) << '"' << c.text << '"';
        }
    }
}

// 1 and 8 are the ends of the range, 0 and 9 their neighbours outside it. Blanks around a number
// are allowed, but not characters after it, as in 3x. The last text is too large for a 32-bit int
// and must be refused, not wrapped into the range.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsDepthTest,
                         ::testing::Values(DepthCase{"1", true}, DepthCase{"3", true},
                                           DepthCase{"8", true}, DepthCase{" 2 ", true},
                                           DepthCase{"0", false}, DepthCase{"9", false},
                                           DepthCase{"-1", false}, DepthCase{"2.5", false},
                                           DepthCase{"x", false}, DepthCase{"3x", false},
                                           DepthCase{"", false}, DepthCase{"  ", false},
                                           DepthCase{"99999999999", false}));

TEST_F(GameSettingsTest, BlackRowSetsComputerAsDepthWhoeverPlaysIt) {
    // Computer B plays black here, yet the 2 of the black row goes to depthA and the 3 to depthB:
    // the row decides, not the player chosen in it.
    game.applySettings(form(computerB, user, 2, 3));
    EXPECT_EQ(s.depthA, 2);
    EXPECT_EQ(s.depthB, 3);
}

TEST_F(GameSettingsTest, TwoUsersOpenTheBoardAndWhitePlaysNext) {
    runningGameWithTwoStones();  // black is to move by the count
    game.applySettings(form(user, user));
    EXPECT_TRUE(s.twoUsers);
    EXPECT_TRUE(s.waitingForUser);
    EXPECT_EQ(s.blackSide, PlayerKind::user);
    EXPECT_EQ(s.whiteSide, PlayerKind::user);
    EXPECT_EQ(view.caption(Label::status), "Users are running");
    EXPECT_EQ(view.caption(Label::blackPlayer), "User");
    EXPECT_EQ(view.caption(Label::whitePlayer), "User");
    // The history counts from 1, so the click adds entry 3. By the count an odd entry is black's,
    // but after the switch to two users this one must be white's.
    game.clickCell({3, 3});
    EXPECT_EQ(s.history[3], (RecordedMove{white, 3, 3}));
}

// blackToMove picks the starting position, black and white are the choices applied, and the
// remaining fields are expected afterwards. computerMovesAtOnce is true just where the side to
// move is the computer's.
struct UserAgainstComputerCase {
    const char* name;
    bool blackToMove;
    PlayerKind black;
    PlayerKind white;
    bool computerMovesAtOnce;
    int userColor;
    PlayerKind computer;
};

void PrintTo(const UserAgainstComputerCase& c, std::ostream* out) {
    *out << c.name;
}

class UserAgainstComputerTest : public GameSettingsTest,
                                public ::testing::WithParamInterface<UserAgainstComputerCase> {};

TEST_P(UserAgainstComputerTest, ComputerMovesAtOnceOnlyOnItsTurn) {
    const UserAgainstComputerCase& c = GetParam();
    if (c.blackToMove) runningGameWithTwoStones();
    const int before = c.blackToMove ? 2 : 1;  // start-up's new game keeps the centre stone
    // The two depths differ so that the search depth caption tells which computer searched.
    game.applySettings(form(c.black, c.white, 2, 1));
    EXPECT_FALSE(s.twoUsers);
    EXPECT_EQ(s.userColor, c.userColor);
    EXPECT_EQ(s.computerPlayer, c.computer);
    EXPECT_EQ(s.computerColor, -c.userColor);
    // This holds in both kinds of case: either it was the user's turn already, or the computer has
    // made its move and passed the turn.
    EXPECT_TRUE(s.waitingForUser);
    // With two stones and Computer B as black the computer adds a third; with the centre stone
    // alone and the user as white the count stays 1.
    EXPECT_EQ(s.stepNum(), before + (c.computerMovesAtOnce ? 1 : 0));
    if (c.computerMovesAtOnce) {
        EXPECT_EQ(s.history[s.stepNum()].colour, -c.userColor);
        EXPECT_EQ(view.caption(Label::searchDepth),
                  c.computer == PlayerKind::computerA ? "2" : "1");
        EXPECT_FALSE(view.isEnabled(Button::forward));
    }
    // The position on the board must equal one built from the history, so that a stone entered in
    // one but not in the other is noticed.
    EXPECT_EQ(s.position, positionFromHistory(s));
}

// The lambda makes the name field part of the test's name, where GoogleTest takes only letters,
// digits and underscores, and each name just once.
INSTANTIATE_TEST_SUITE_P(
    Paths, UserAgainstComputerTest,
    ::testing::Values(UserAgainstComputerCase{"ComputerAWhiteToMove", false, user, computerA, true,
                                              black, PlayerKind::computerA},
                      UserAgainstComputerCase{"ComputerAWhiteUserFirst", true, user, computerA,
                                              false, black, PlayerKind::computerA},
                      UserAgainstComputerCase{"ComputerBBlackToMove", true, computerB, user, true,
                                              white, PlayerKind::computerB},
                      UserAgainstComputerCase{"ComputerBBlackUserFirst", false, computerB, user,
                                              false, white, PlayerKind::computerB}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSettingsTest, FinishedGameMakesWayForANewOne) {
    // Black fills x 1 to 5 on y 1 and completes a five with the ninth move, while white's four
    // stones stay harmless.
    replay({{black, 1, 1},
            {white, 9, 9},
            {black, 2, 1},
            {white, 9, 10},
            {black, 3, 1},
            {white, 12, 3},
            {black, 4, 1},
            {white, 14, 14},
            {black, 5, 1}});
    ASSERT_EQ(s.gameResult, GameResult::blackWon);
    game.applySettings(form(computerA, user));
    // A single stone is left of the nine, black's on the centre: the new game has begun and it is
    // the user's turn as white.
    EXPECT_EQ(s.stepNum(), 1);
    EXPECT_EQ(s.history[1], (RecordedMove{black, 8, 8}));
}

TEST_F(GameSettingsTest, RunningGameKeepsEveryStone) {
    replay({{black, 8, 8}, {white, 9, 9}, {black, 3, 3}});
    ASSERT_EQ(s.gameResult, GameResult::running);
    // After three stones white is to move and white is the user, so Computer A adds nothing and
    // the count stays 3.
    game.applySettings(form(computerA, user));
    EXPECT_EQ(s.stepNum(), 3);
    EXPECT_EQ(s.position, positionFromHistory(s));
}

TEST_F(GameSettingsTest, ComputerToMoveDiscardsTheMovesAhead) {
    game.setDepths(1, 3);
    // The centre stone is the first, this click the second and Computer A's reply the third.
    // stepBack takes back that reply alone, which leaves two stones, one move ahead and black to
    // move.
    game.clickCell({9, 9});
    game.stepBack();  // the computer's reply goes back into the record
    ASSERT_EQ(s.movesAhead, 1);
    ASSERT_TRUE(view.isEnabled(Button::forward));
    game.applySettings(form(computerA, user));
    EXPECT_EQ(s.stepNum(), 3);
    EXPECT_EQ(s.movesAhead, 0);
    EXPECT_FALSE(view.isEnabled(Button::forward));
    // Computer A has just played a new third stone in place of the one taken back, so there is
    // nothing to step to and the count stays 3.
    game.stepForward();
    EXPECT_EQ(s.stepNum(), 3);
}

TEST_F(GameSettingsTest, UnknownPlayerTextKeepsTheSideButIsShown) {
    // A side can also hold free text. Text that names no player leaves the side's kind as start-up
    // set it, while the label takes the text as given.
    game.applySettings(form(std::string("Computer C"), user));
    EXPECT_EQ(s.blackSide, PlayerKind::computerA);
    EXPECT_EQ(s.computerPlayer, PlayerKind::computerA);
    EXPECT_EQ(s.userColor, white);
    EXPECT_EQ(view.caption(Label::blackPlayer), "Computer C");
}

// The first three fields are what the dialog hands over; the others are the kinds and labels
// expected once the knowledge has been merged into the sides.
struct ComputerGameCase {
    PlayerKind black;
    PlayerKind white;
    Knowledge knowledge;
    PlayerKind blackSide;
    PlayerKind whiteSide;
    const char* blackLabel;
    const char* whiteLabel;
};

void PrintTo(const ComputerGameCase& c, std::ostream* out) {
    *out << c.blackLabel << " vs " << c.whiteLabel;
}

class ComputerGameTest : public GameSettingsTest,
                         public ::testing::WithParamInterface<ComputerGameCase> {};

// The winner as the status line names it: kinds 1 and 3 play for A.
std::string winnerText(GameResult result, PlayerKind blackSide, PlayerKind whiteSide) {
    // Anything but blackWon is taken as a win for white, so the caller has to deal with a drawn or
    // running game first. A win by Computer B as white gives "GameOver! B (white) Win!".
    const bool blackWon = result == GameResult::blackWon;
    const PlayerKind winner = blackWon ? blackSide : whiteSide;
    return std::string("GameOver! ") + (playsForA(winner) ? "A" : "B") +
           (blackWon ? " (black) Win!" : " (white) Win!");
}

TEST_P(ComputerGameTest, SettingsPlayTheWholeGame) {
    const ComputerGameCase& c = GetParam();
    // With a computer on both sides this call returns only when the game is over, which is why the
    // result can be checked right below.
    game.applySettings(form(c.black, c.white, 1, 2, c.knowledge));
    EXPECT_EQ(s.blackSide, c.blackSide);
    EXPECT_EQ(s.whiteSide, c.whiteSide);
    EXPECT_EQ(view.caption(Label::blackPlayer), c.blackLabel);
    EXPECT_EQ(view.caption(Label::whitePlayer), c.whiteLabel);
    EXPECT_FALSE(s.twoUsers);
    EXPECT_FALSE(s.waitingForUser);
    EXPECT_EQ(s.userColor, white);  // left as it was
    // Both colours are white here, unlike in a game against the user, where one is the negative of
    // the other.
    EXPECT_EQ(s.computerColor, white);

    ASSERT_NE(s.gameResult, GameResult::running);
    if (s.gameResult == GameResult::drawn) {
        EXPECT_EQ(view.caption(Label::status), "Game Over! No one Win.");
    } else {
        // A won game must show at least one five in the winner's colour, which ties the reported
        // result to the stones on the board.
        EXPECT_GT(s.position.patterns(5, resultCode(s.gameResult)), 0);
        EXPECT_EQ(view.caption(Label::status), winnerText(s.gameResult, c.blackSide, c.whiteSide));
    }
    EXPECT_EQ(s.position, positionFromHistory(s));
    EXPECT_TRUE(view.isEnabled(Button::back));
    EXPECT_FALSE(view.isEnabled(Button::forward));
    EXPECT_TRUE(view.messages.empty());
}

// Knowledge turns the matching computer into its knowing kind on whichever colour it plays. With
// Computer A chosen twice and bKnowsA, white becomes bKnowsA although computerA was picked for it;
// Computer B chosen twice without knowledge stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ComputerGameTest,
    ::testing::Values(
        ComputerGameCase{computerA, computerB, Knowledge::nothing, PlayerKind::computerA,
                         PlayerKind::computerB, "Computer A", "Computer B"},
        ComputerGameCase{computerA, computerB, Knowledge::aKnowsB, PlayerKind::aKnowsB,
                         PlayerKind::computerB, "A Knows B", "Computer B"},
        ComputerGameCase{computerA, computerB, Knowledge::bKnowsA, PlayerKind::computerA,
                         PlayerKind::bKnowsA, "Computer A", "B Knows A"},
        ComputerGameCase{computerB, computerA, Knowledge::aKnowsB, PlayerKind::computerB,
                         PlayerKind::aKnowsB, "Computer B", "A Knows B"},
        ComputerGameCase{computerB, computerA, Knowledge::bKnowsA, PlayerKind::bKnowsA,
                         PlayerKind::computerA, "B Knows A", "Computer A"},
        ComputerGameCase{computerA, computerA, Knowledge::bKnowsA, PlayerKind::computerA,
                         PlayerKind::bKnowsA, "Computer A", "B Knows A"},
        ComputerGameCase{computerB, computerB, Knowledge::nothing, PlayerKind::computerB,
                         PlayerKind::computerB, "Computer B", "Computer B"}));

TEST_F(GameSettingsTest, KnowledgeIsIgnoredUnlessBothAreComputers) {
    // The knowledge is handed over with a user as white, so black must remain plain computerA and
    // keep its plain label.
    game.applySettings(form(computerA, user, 1, 1, Knowledge::aKnowsB));
    EXPECT_EQ(s.blackSide, PlayerKind::computerA);
    EXPECT_EQ(view.caption(Label::blackPlayer), "Computer A");
}

}  // namespace
}  // namespace tarnwick
