/*
 * Drives whole games through Game and checks both the state it keeps and what it tells a
 * RecordingView to show. A test first brings the board to a position, by replaying a record or by
 * putting stones down, then clears the recorded calls so that only the step under test is seen,
 * and then clicks or asks a computer to move. Position and history describe the same stones twice,
 * so many tests rebuild the position from the history and compare. Unless a test changes it, play
 * starts with black's centre stone from Computer A and a white user to move.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/Rules.h"
#include "game/Game.h"
#include "players/Player.h"
#include "support/GameFixtures.h"
#include "support/RecordingView.h"

namespace tarnwick {
namespace {

using test::drawPatternMoves;
using test::positionFromHistory;
using test::putStones;
using test::RecordingView;
using Draw = RecordingView::Draw;

// After black's centre stone, white's column at x 1 against scattered black stones; white's
// tenth stone, on (1, 5), makes five.
const std::vector<RecordedMove> whiteColumnFive{
    {black, 8, 8}, {white, 1, 1},   {black, 5, 12}, {white, 1, 2},  {black, 10, 3},
    {white, 1, 3}, {black, 12, 14}, {white, 1, 4},  {black, 14, 6}, {white, 1, 5}};

// The common ground of the tests below. Each test gets a fresh game that has already been started
// up, so one black stone is on the board before its first line runs.
class GameFlowTest : public ::testing::Test {
protected:
    GameFlowTest() { game.startUp(); }

    // Where Computer A would play in the game's position, found on a copy.
    MoveChoice computerAChoice(int depth) {
        // The search gets a position of its own, so finding the expected move cannot disturb the
        // game. Search and chooseMove must be given the same copy.
        Position copy = s.position;
        Search search(copy);
        return chooseMove(search, copy, PlayerKind::computerA, depth);
    }

    // The moves as a loaded record replays them, with the user's colour the record gives.
    void replay(const std::vector<RecordedMove>& moves, int userColor) {
        // Loading alone leaves the board before the first move. forwardEnd then plays the record
        // through to its last stone, which also brings the game result up to date.
        game.loadRecord({moves, userColor});
        game.forwardEnd();
    }

    // Counts straight from the position, as an independent check on the number the game writes in
    // its caption and on the boxes it draws.
    int candidateCount() const {
        int n = 0;
        for (int x = 1; x <= boardSize; ++x) {
            for (int y = 1; y <= boardSize; ++y) n += s.position.isCandidate(x, y) ? 1 : 0;
        }
        return n;
    }

    // Both colours played by users at the board.
    const Settings twoUsers{PlayerKind::user, PlayerKind::user};

    // The order of these three members matters, since they are initialised as declared: the game
    // takes the view, and the reference takes the game's state. Through that reference each test
    // reads the current state after every call without fetching it again.
    RecordingView view;
    Game game{view};
    const GameState& s = game.state();
};

TEST_F(GameFlowTest, StartUpShowsBlacksCentreStoneAndWaitsForWhite) {
    EXPECT_EQ(view.windowTitle, "Tarnwick Version 3.5  15*15  ");
    EXPECT_EQ(s.baseTitle, "Tarnwick Version 3.5  15*15  ");
    EXPECT_EQ(s.depthA, 3);
    EXPECT_EQ(s.depthB, 3);
    EXPECT_EQ(s.blackSide, PlayerKind::computerA);
    EXPECT_EQ(s.whiteSide, PlayerKind::user);
    EXPECT_EQ(s.computerPlayer, PlayerKind::computerA);
    EXPECT_EQ(s.computerColor, black);
    EXPECT_EQ(s.userColor, white);
    EXPECT_FALSE(s.twoUsers);
    EXPECT_TRUE(s.waitingForUser);
    EXPECT_FALSE(s.suggestionOn);
    EXPECT_EQ(s.gameResult, GameResult::drawn);  // no stone tested yet
    EXPECT_EQ(s.movesAhead, 0);

    // Built without the game, so that stones and step number are compared with something the game
    // did not produce itself.
    Position expected;
    expected.addStone(8, 8, black);
    expected.stepNum = 1;
    EXPECT_EQ(s.position, expected);
    EXPECT_EQ(s.history[1], (RecordedMove{black, 8, 8}));

    const std::vector<RecordingView::Drawing> drawn{
        {Draw::grid}, {Draw::stone, 8, 8, black}, {Draw::moveMark, 8, 8, black}, {Draw::refresh}};
    // Comparing the whole list pins the order as well: grid, stone, its mark, then a single
    // refresh, with nothing drawn besides.
    EXPECT_EQ(view.drawings, drawn);
    EXPECT_EQ(view.shown(8, 8), (RecordingView::CellPicture{black, true, false, false}));
    EXPECT_EQ(view.caption(Label::stoneCount), "1");
    EXPECT_EQ(view.caption(Label::suggestionSwitch), "no suggestion");
    EXPECT_EQ(view.caption(Label::status), "Computer A is running");
    EXPECT_FALSE(view.isEnabled(Button::back));
    EXPECT_FALSE(view.isEnabled(Button::forward));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(GameFlowTest, NewGameTwiceIsNewGameOnce) {
    // Gives the first new game something to clear. The user is white, so both new games end with
    // the centre stone placed again and the step number at 1.
    putStones(game, {{white, 9, 9}, {black, 3, 3}});
    game.newGame();
    const Position once = s.position;
    const auto history = s.history;
    game.newGame();
    EXPECT_EQ(s.position, once);
    EXPECT_EQ(s.history, history);
    EXPECT_EQ(s.stepNum(), 1);
    EXPECT_EQ(s.movesAhead, 0);
}

// With a black user the computer does not open, so the board stays empty. The result and the stone
// count still tell of the finished game, because a new game resets neither of them.
TEST_F(GameFlowTest, NewGameForABlackUserLeavesAnEmptyBoardAndKeepsTheRest) {
    replay(whiteColumnFive, black);
    ASSERT_EQ(s.gameResult, GameResult::whiteWon);
    view.clearCalls();
    game.newGame();
    EXPECT_EQ(s.position, Position{});
    EXPECT_EQ(s.history[1], RecordedMove{});
    EXPECT_EQ(s.gameResult, GameResult::whiteWon);  // until the next stone is tested
    EXPECT_EQ(s.userColor, black);
    EXPECT_EQ(s.depthA, 3);
    EXPECT_EQ(view.drawings, std::vector<RecordingView::Drawing>{{Draw::grid}});
    EXPECT_EQ(view.caption(Label::stoneCount), "10");  // only a placed stone writes it
}

TEST_F(GameFlowTest, UsersMoveGetsTheComputersReplyWithItsLabels) {
    // Different depths for the two computers show which one is used: the caption must read 2,
    // Computer A's depth, and not 3.
    game.setDepths(2, 3);
    Position afterUser = s.position;
    afterUser.addStone(9, 9, white);
    afterUser.stepNum = 2;
    // The expected reply is searched on a position with the user's stone already added and the
    // step set to 2, as the game will have it when its own search starts. Depth and player must
    // match the game's, or another cell could come out.
    Search search(afterUser);
    const MoveChoice reply = chooseMove(search, afterUser, PlayerKind::computerA, 2);
    ASSERT_TRUE(reply.found());
    view.clearCalls();

    game.clickCell({9, 9});

    EXPECT_EQ(s.stepNum(), 3);
    EXPECT_EQ(s.history[2], (RecordedMove{white, 9, 9}));
    EXPECT_EQ(s.history[3], (RecordedMove{black, reply.x, reply.y}));
    EXPECT_EQ(s.position, positionFromHistory(s));
    EXPECT_EQ(s.gameResult, GameResult::running);
    EXPECT_TRUE(s.waitingForUser);
    EXPECT_EQ(view.caption(Label::status), "Computer A is running");
    EXPECT_EQ(view.caption(Label::searchDepth), "2");
    EXPECT_EQ(view.caption(Label::prediction), "not sure");
    EXPECT_EQ(view.caption(Label::candidateCount), std::to_string(candidateCount()));
    EXPECT_EQ(view.caption(Label::stoneCount), "3");
    EXPECT_TRUE(view.isEnabled(Button::back));
    EXPECT_FALSE(view.isEnabled(Button::forward));
    EXPECT_TRUE(view.messages.empty());

    // The computer's ring leaves its old stone, the user's stone never gets one, the new
    // computer stone does.
    EXPECT_EQ(view.shown(8, 8), (RecordingView::CellPicture{black, false, false, false}));
    EXPECT_FALSE(view.shown(9, 9).ring);
    EXPECT_EQ(view.shown(9, 9).stone, white);
    EXPECT_TRUE(view.shown(reply.x, reply.y).ring);
    // Boxes and caption are both compared with the candidates after the reply, not with those the
    // search started from.
    EXPECT_EQ(view.drawingsOf(Draw::candidateBox).size(), static_cast<size_t>(candidateCount()));

    // The captions are up before the stone is chosen, and the display is refreshed at the end.
    const std::string computerStone =
        "stone " + std::to_string(reply.x) + " " + std::to_string(reply.y) + " 1";
    // The first stone drawn at all is the old computer stone at (8, 8), drawn again without its
    // ring. Only then come the user's stone, the captions and the reply.
    EXPECT_EQ(view.firstIndexOf("stone"), view.firstIndexOf("stone 8 8 1"));
    EXPECT_LT(view.firstIndexOf("stone 9 9 -1"), view.firstIndexOf("caption searchDepth: 2"));
    EXPECT_LT(view.firstIndexOf("caption searchDepth: 2"),
              view.firstIndexOf("caption status: Computer A is running"));
    EXPECT_LT(view.firstIndexOf("caption status: Computer A is running"),
              view.firstIndexOf(computerStone));
    // The refresh is the last drawing, but enabling the Back button is the last call of all.
    EXPECT_EQ(view.log.back(), "enable back 1");
    EXPECT_EQ(view.drawings.back().what, Draw::refresh);
}

TEST_F(GameFlowTest, ClickOnAnOccupiedCellChangesNothing) {
    view.clearCalls();
    game.clickCell({8, 8});
    EXPECT_EQ(s.stepNum(), 1);
    EXPECT_TRUE(s.waitingForUser);  // reopened after the click closed it
    EXPECT_TRUE(view.log.empty());
}

// Handing over to the computers closes the board. Unlike a click on an occupied cell, this click
// must not reopen it.
TEST_F(GameFlowTest, ClickWhileTheBoardIsClosedIsIgnored) {
    game.handOverToComputers();
    view.clearCalls();
    game.clickCell({9, 9});
    EXPECT_EQ(s.stepNum(), 1);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(GameFlowTest, TwoUsersAlternateUntilAFiveAndMayPlayOn) {
    view.clearCalls();
    game.applySettings(twoUsers);  // a new game, as the last one counts as ended
    // After black's centre stone: white builds a column at x 1, black one at x 3.
    const std::vector<Cell> clicks{{1, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3},
                                   {3, 3}, {1, 4}, {3, 4}, {1, 5}};
    // Even clicks are white's, since black's centre stone was move 1. Nine clicks on top of it
    // make ten stones, and the ninth, on (1, 5), completes white's column while black has only
    // four at x 3.
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        if (i + 1 < clicks.size()) {
            EXPECT_TRUE(view.messages.empty());
            // Back stays disabled while the two users are playing and is enabled once the game has
            // ended.
            EXPECT_FALSE(view.isEnabled(Button::back)) << "before click " << i;
        }
        game.clickCell({clicks[i].x, clicks[i].y});
        EXPECT_EQ(s.history[s.stepNum()].colour, i % 2 == 0 ? white : black);
    }
    EXPECT_EQ(s.stepNum(), 10);
    EXPECT_EQ(s.gameResult, GameResult::whiteWon);
    EXPECT_TRUE(view.drawingsOf(Draw::moveMark).size() == 1);  // only the opening stone's
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], (RecordingView::Message{"GameOver! You Win!", MessageButtons::ok,
                                                        MessageTitle::application}));
    EXPECT_TRUE(view.isEnabled(Button::back));

    // The colour did not flip at the end: the next click is white again.
    game.clickCell({12, 12});
    // A finished game between users still takes stones, so the step number goes on to 11.
    EXPECT_EQ(s.stepNum(), 11);
    EXPECT_EQ(s.history[11], (RecordedMove{white, 12, 12}));
}

TEST_F(GameFlowTest, UsersFiveAgainstTheComputerEndsWithTheBoardClosed) {
    // Every stone but the centre and white's last, which the user plays.
    putStones(game, {whiteColumnFive.begin() + 1, whiteColumnFive.end() - 1});
    view.clearCalls();
    game.clickCell({1, 5});
    EXPECT_EQ(s.gameResult, GameResult::whiteWon);
    EXPECT_EQ(s.stepNum(), 10);  // no reply
    EXPECT_FALSE(s.waitingForUser);
    EXPECT_TRUE(view.isEnabled(Button::back));
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, "GameOver! You Win!");
    // The board stayed closed after the win, so this further click adds nothing. Between two users
    // it would.
    game.clickCell({7, 7});
    EXPECT_EQ(s.stepNum(), 10);
}

TEST_F(GameFlowTest, UsersLastStoneOnADrawnBoardShowsTheDrawMessage) {
    // Loading an empty record clears the centre stone and makes the user black, so the click can
    // supply the pattern's one missing stone as number 225.
    game.loadRecord({{}, black});  // the pattern has black on (15, 15)
    putStones(game, drawPatternMoves({{15, 15}}));
    view.clearCalls();
    game.clickCell({15, 15});
    EXPECT_EQ(s.gameResult, GameResult::drawn);
    EXPECT_EQ(s.stepNum(), maxStones);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0],
              (RecordingView::Message{"Game Over! No one Win.", MessageButtons::ok,
                                      MessageTitle::application}));
    EXPECT_FALSE(s.waitingForUser);
}

// Black four on row 8 (3 and 8 complete it) against scattered white stones, or the colours
// swapped; the side with the four is to move.
std::vector<RecordedMove> fourToComplete(int c) {
    // Negating a colour gives the other one, as black is 1 and white is -1.
    std::vector<RecordedMove> moves{{c, 4, 8}, {-c, 4, 11},  {c, 5, 8}, {-c, 12, 3},
                                    {c, 6, 8}, {-c, 13, 13}, {c, 7, 8}, {-c, 2, 14}};
    // Whose turn it is follows from the number of stones. Eight stones leave black to move, so for
    // white's four one more black stone goes in front: nine stones, and move ten is white's.
    if (c == white) moves.insert(moves.begin(), RecordedMove{black, 14, 1});
    return moves;
}

// The depth is Computer A's. Prediction and status are the captions after its move, and the result
// is both what computerMove returns and what the state then holds.
struct PredictionCase {
    const char* name;
    std::vector<RecordedMove> stones;
    int userColor;
    int depth;
    const char* prediction;
    const char* status;
    GameResult result;
};

void PrintTo(const PredictionCase& c, std::ostream* out) {
    *out << c.name;
}

// The parameter comes through WithParamInterface because GameFlowTest already is a Test;
// TestWithParam would bring in that base a second time.
class PredictionTest : public GameFlowTest, public ::testing::WithParamInterface<PredictionCase> {};

TEST_P(PredictionTest, ComputerMoveForetellsAndReportsTheOutcome) {
    const PredictionCase& c = GetParam();
    replay(c.stones, c.userColor);
    game.setDepths(c.depth, 3);
    const int before = s.stepNum();
    view.clearCalls();

    EXPECT_EQ(game.computerMove(PlayerKind::computerA), c.result);
    EXPECT_EQ(s.gameResult, c.result);
    EXPECT_EQ(s.stepNum(), before + 1);
    // The saved step number is the one from before the move, so it lags the current one by exactly
    // the computer's stone.
    EXPECT_EQ(s.savedStepNum, before);
    EXPECT_EQ(view.caption(Label::prediction), c.prediction);
    EXPECT_EQ(view.caption(Label::status), c.status);
    EXPECT_TRUE(view.messages.empty());  // a computer's win or draw shows no message box
    // For a win, the position itself has to contain a five of the winner's colour, not just the
    // result.
    if (c.result != GameResult::running && c.result != GameResult::drawn) {
        EXPECT_GT(s.position.patterns(5, resultCode(c.result)), 0);
    }
}

// The draw cases differ in how many cells the pattern leaves free. With three free, a search of
// depth 3 ends exactly on the full board and foretells that no one wins. With two free, the same
// depth would go beyond it and the prediction is "not sure". With one free, depth 1 again ends on
// the full board. In all three the single move made is already reported as a draw.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PredictionTest,
    ::testing::Values(
        PredictionCase{"BlackFiveAgainstWhiteUser", fourToComplete(black), white, 1,
                       "Black will win", "Game Over! Computer Win.", GameResult::blackWon},
        PredictionCase{"WhiteFiveAgainstBlackUser", fourToComplete(white), black, 1,
                       "White will win", "Game Over! Computer Win.", GameResult::whiteWon},
        // Between computers the user colour stays white: white's win is left to the game.
        PredictionCase{"WhiteFiveBetweenComputers", fourToComplete(white), white, 1,
                       "White will win", "Computer A is running", GameResult::whiteWon},
        PredictionCase{"SearchEndsOnTheFullBoard", drawPatternMoves({{1, 1}, {15, 1}, {15, 15}}),
                       white, 3, "no one win", "Game Over! No one Win.", GameResult::drawn},
        PredictionCase{"SearchReachesPastTheFullBoard", drawPatternMoves({{1, 1}, {15, 15}}), white,
                       3, "not sure", "Game Over! No one Win.", GameResult::drawn},
        PredictionCase{"LastCellFilled", drawPatternMoves({{15, 15}}), white, 1, "no one win",
                       "Game Over! No one Win.", GameResult::drawn}),
    [](const auto& info) { return std::string(info.param.name); });

// Deeper, an open four wins whatever white does; the search may take a detour to it.
TEST_F(GameFlowTest, ComputerForetellsAnUnstoppableWin) {
    // Each pass loads its own record, so nothing of black's game is left for white's. The user
    // gets the colour opposite to the four, and the search runs at the start-up depth of 3.
    for (const int c : {black, white}) {
        replay(fourToComplete(c), -c);
        game.computerMove(PlayerKind::computerA);
        EXPECT_EQ(view.caption(Label::prediction),
                  c == black ? "Black will win" : "White will win");
    }
}

TEST_F(GameFlowTest, ComputerOpensAnEmptyBoardOnTheCentreWithoutSearching) {
    game.loadRecord({{}, black});
    view.clearCalls();
    // Computer B is asked on purpose: the status still names Computer A and the depth reads 0,
    // which shows that an opening stone writes neither caption.
    EXPECT_EQ(game.computerMove(PlayerKind::computerB), GameResult::running);
    EXPECT_EQ(s.history[1], (RecordedMove{black, 8, 8}));
    EXPECT_TRUE(s.waitingForUser);
    EXPECT_EQ(view.caption(Label::status), "Computer A is running");  // the design text
    EXPECT_EQ(view.caption(Label::searchDepth), "0");
    EXPECT_EQ(view.caption(Label::prediction), "will I win?");
    EXPECT_TRUE(view.drawingsOf(Draw::candidateBox).empty());
    EXPECT_TRUE(view.drawingsOf(Draw::suggestionMark).empty());
}

TEST_F(GameFlowTest, ComputerGameLetsTheSideToMoveStart) {
    game.setPlayers(PlayerKind::computerA, PlayerKind::computerB);
    game.setDepths(1, 1);
    // One stone on the board: white, Computer B, moves first.
    game.computerGame();
    EXPECT_EQ(view.log[view.firstIndexOf("caption status")],
              "caption status: Computer B is running");

    game.loadRecord({{}, black});
    // Two stones make the third move black's, so this time Computer A has to begin. The earlier
    // calls are cleared first, since that game left status calls of its own.
    putStones(game, {{black, 8, 8}, {white, 9, 9}});
    view.clearCalls();
    game.computerGame();
    EXPECT_EQ(view.log[view.firstIndexOf("caption status")],
              "caption status: Computer A is running");
}

TEST_F(GameFlowTest, ComputerGameEndingInADrawKeepsTheDrawText) {
    game.setPlayers(PlayerKind::computerA, PlayerKind::computerB);
    // The pattern leaves out (8, 8), where the centre stone already stands, and (15, 15). Its 223
    // stones and the centre make 224, so the computers have a single move left, and its draw text
    // must not be replaced by a "running" caption.
    putStones(game, drawPatternMoves({{8, 8}, {15, 15}}, maxStones - 2));
    ASSERT_EQ(s.stepNum(), maxStones - 1);
    game.computerGame();
    EXPECT_EQ(s.gameResult, GameResult::drawn);
    EXPECT_EQ(view.caption(Label::status), "Game Over! No one Win.");
    EXPECT_TRUE(view.isEnabled(Button::back));
    EXPECT_FALSE(s.waitingForUser);
}

// The user stops a game between the computers before the move that the case names (1: before
// the first). The game stays undecided with the stones played so far, navigable and with its
// labels true, and the same settings play it on to the end.
class StoppedComputerGameTest : public GameFlowTest, public ::testing::WithParamInterface<int> {
protected:
    // The same settings are applied twice in the test below, first to start the game and then to
    // continue it.
    static Settings computers() {
        Settings settings{PlayerKind::computerA, PlayerKind::computerB};
        settings.depthA = settings.depthB = 1;
        return settings;
    }
};

TEST_P(StoppedComputerGameTest, StopsBetweenTwoMovesAndLeavesAGameToGoOnWith) {
    const int stopBefore = GetParam();
    // The view says stop when it is asked for the given time. A stop at question 2 therefore lets
    // one move through.
    view.stopAtQuestion = stopBefore;
    const GameResult resultBefore = s.gameResult;
    game.applySettings(computers());  // black's centre stone on the board: white moves first

    // The centre stone is there before the first question, and one move follows each question but
    // the last. Stopping at question 7 thus leaves 1 + 6 = 7 stones.
    ASSERT_EQ(s.stepNum(), stopBefore);
    // Only a move can make the game a running one.
    EXPECT_EQ(s.gameResult, stopBefore == 1 ? resultBefore : GameResult::running);
    EXPECT_EQ(view.caption(Label::status), "Game stopped");
    EXPECT_EQ(view.caption(Label::blackPlayer), "Computer A");
    EXPECT_EQ(view.caption(Label::whitePlayer), "Computer B");
    EXPECT_TRUE(view.isEnabled(Button::back));
    EXPECT_FALSE(view.isEnabled(Button::forward));
    EXPECT_FALSE(s.waitingForUser);
    EXPECT_EQ(s.position, positionFromHistory(s));
    // Each question comes before a move, none during one: one stone between two questions,
    // and none after the last.
    std::vector<int> stonesAfterQuestions;
    for (const std::string& call : view.log) {
        // A question opens a new counter and a stone adds to the newest one. Stones drawn before
        // the first question, such as the centre stone, find no counter and are left out.
        if (call == "stop?") {
            stonesAfterQuestions.push_back(0);
        } else if (call.starts_with("stone ") && !stonesAfterQuestions.empty()) {
            ++stonesAfterQuestions.back();
        }
    }
    // One stone after each question and none after the last: a stop at question 2 must give 1, 0.
    std::vector<int> expected(stopBefore, 1);
    expected.back() = 0;
    EXPECT_EQ(stonesAfterQuestions, expected);

    // A copy, to be compared after stepping back and forth and again after the game has been
    // played on.
    const auto played = s.history;
    game.stepBack();
    EXPECT_EQ(s.stepNum(), stopBefore - 1);
    game.stepForward();
    EXPECT_EQ(s.stepNum(), stopBefore);
    EXPECT_EQ(s.history, played);
    EXPECT_EQ(s.position, positionFromHistory(s));

    game.applySettings(computers());
    EXPECT_NE(s.gameResult, GameResult::running);
    // Stones are stored from index 1, so the range takes in entry 0 and the stones up to
    // stopBefore. They must still be the start of the finished game. When stopped before the first
    // move, only the centre stone is compared.
    EXPECT_TRUE(std::equal(played.begin(), played.begin() + stopBefore + 1, s.history.begin()));
    for (int i = 1; i <= s.stepNum(); ++i) EXPECT_EQ(s.history[i].colour, sideToMove(i));
    EXPECT_EQ(s.position, positionFromHistory(s));
}

// The values stop the game before any move, after one move and after six, so that either computer
// may be the one held up.
INSTANTIATE_TEST_SUITE_P(Questions, StoppedComputerGameTest, ::testing::Values(1, 2, 7));

TEST_F(GameFlowTest, SuggestionSwitchMarksComputerAsChoiceForTheUser) {
    // The depth here is 2, not Computer A's setting of 3, because a suggestion takes its depth
    // from the number of free cells.
    const MoveChoice expected = computerAChoice(2);
    ASSERT_TRUE(expected.found());
    view.clearCalls();

    game.toggleSuggestion();
    EXPECT_TRUE(s.suggestionOn);
    EXPECT_EQ(view.caption(Label::suggestionSwitch), "suggestion");
    EXPECT_EQ(view.caption(Label::searchDepth), "2");
    EXPECT_EQ(
        view.drawingsOf(Draw::suggestionMark),
        (std::vector<RecordingView::Drawing>{{Draw::suggestionMark, expected.x, expected.y}}));
    EXPECT_EQ(s.stepNum(), 1);
    EXPECT_EQ(s.position, positionFromHistory(s));

    game.toggleSuggestion();
    EXPECT_FALSE(s.suggestionOn);
    EXPECT_EQ(view.caption(Label::suggestionSwitch), "no suggestion");
    // The calls were not cleared in between, so a count that is still 1 shows that switching off
    // draws nothing new.
    EXPECT_EQ(view.drawingsOf(Draw::suggestionMark).size(), 1u);
    EXPECT_TRUE(view.shown(expected.x, expected.y).suggestion);  // marks stay
}

TEST_F(GameFlowTest, SuggestionFollowsAComputerMoveOnlyWhileTheGameGoesOn) {
    game.setDepths(1, 3);
    // Switching on draws a suggestion at once, so the calls are cleared afterwards to leave just
    // the one that follows the computer's reply.
    game.toggleSuggestion();
    view.clearCalls();
    game.clickCell({9, 9});
    ASSERT_EQ(s.gameResult, GameResult::running);
    ASSERT_EQ(view.drawingsOf(Draw::suggestionMark).size(), 1u);
    EXPECT_GT(view.firstIndexOf("suggest"), view.firstIndexOf("caption candidateCount"));
    const auto mark = view.drawingsOf(Draw::suggestionMark)[0];
    // The suggestion is made after the reply is on the board, so it must point to a cell that
    // neither the user nor the computer has taken.
    EXPECT_EQ(s.position.stone(mark.x, mark.y), 0);

    // A computer move that wins draws no suggestion.
    replay(fourToComplete(black), white);
    // Suggestions were on before the record was loaded, and a single toggle must give "on" again,
    // which holds only because loading has switched them off.
    game.toggleSuggestion();
    ASSERT_TRUE(s.suggestionOn);
    view.clearCalls();
    EXPECT_EQ(game.computerMove(PlayerKind::computerA), GameResult::blackWon);
    EXPECT_TRUE(view.drawingsOf(Draw::suggestionMark).empty());
}

struct SuggestionDepthCase {
    int stones;
    int depth;
};

void PrintTo(const SuggestionDepthCase& c, std::ostream* out) {
    *out << c.stones << " stones";
}

class SuggestionDepthTest : public GameFlowTest,
                            public ::testing::WithParamInterface<SuggestionDepthCase> {};

// The empty record removes the centre stone, so the board holds exactly the number of stones that
// the case names. Comparing position and history afterwards shows that the search took back all it
// tried.
TEST_P(SuggestionDepthTest, DepthComesFromTheFreeCells) {
    game.loadRecord({{}, black});
    putStones(game, drawPatternMoves({}, GetParam().stones));
    game.showSuggestion();
    EXPECT_EQ(view.caption(Label::searchDepth), std::to_string(GetParam().depth));
    EXPECT_EQ(s.stepNum(), GetParam().stones);
    EXPECT_EQ(s.position, positionFromHistory(s));
}

// Free cells are 225 less the stones. The depth stays at 2 from 205 down to 38 free cells in these
// cases, then grows to 3 at 35, 4 at 15 and 5 at 9. At 8 it jumps to 8, enough to play the board
// out, and at 1 and 0 it equals the free cells too. The empty board is an exception with depth 1.
INSTANTIATE_TEST_SUITE_P(FreeCells, SuggestionDepthTest,
                         ::testing::Values(SuggestionDepthCase{0, 1}, SuggestionDepthCase{20, 2},
                                           SuggestionDepthCase{187, 2}, SuggestionDepthCase{190, 3},
                                           SuggestionDepthCase{210, 4}, SuggestionDepthCase{216, 5},
                                           SuggestionDepthCase{217, 8}, SuggestionDepthCase{224, 1},
                                           SuggestionDepthCase{225, 0}));

TEST_F(GameFlowTest, ShowCandidatesOutlinesTheCellsNextToStones) {
    view.clearCalls();
    game.showCandidates();
    EXPECT_EQ(view.caption(Label::candidateCount), "8");
    EXPECT_EQ(view.drawingsOf(Draw::candidateBox).size(), 8u);
    EXPECT_EQ(view.drawings.front(), (RecordingView::Drawing{Draw::candidateBox, 7, 7}));
    EXPECT_EQ(view.drawings.back().what, Draw::refresh);

    // The stones at (8, 8) and (9, 8) have neighbours in columns 7 to 10 and rows 7 to 9. These
    // are 12 cells, and without the two stones 10 remain.
    putStones(game, {{white, 9, 8}});
    game.showCandidates();
    EXPECT_EQ(view.caption(Label::candidateCount), "10");
}

// --- Stones that cannot be played -------------------------------------------------------

TEST_F(GameFlowTest, PutchessRefusesAColourOtherThanBlackOrWhite) {
    const Position before = s.position;
    const auto history = s.history;
    view.clearCalls();
    // The colour is refused before anything is changed, so position, history and drawings must all
    // be as they were. No answer is set here, and the message is taken as answered with OK.
    EXPECT_FALSE(game.placeStone(3, 3, 0));
    EXPECT_EQ(s.position, before);
    EXPECT_EQ(s.history, history);
    EXPECT_TRUE(view.drawings.empty());
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0],
              (RecordingView::Message{"error in Putchess! press cancle to endGame!",
                                      MessageButtons::okCancel, MessageTitle::none}));
    EXPECT_TRUE(s.waitingForUser);  // OK only skips the stone

    // Two moves ahead: played, then stepped back over.
    putStones(game, {{white, 9, 9}, {black, 3, 4}});
    game.stepBack();
    game.stepBack();
    ASSERT_EQ(s.movesAhead, 2);
    ASSERT_TRUE(view.isEnabled(Button::forward));
    view.answers = {MessageAnswer::cancel};
    EXPECT_FALSE(game.placeStone(3, 3, 2));
    EXPECT_EQ(s.position, before);
    EXPECT_FALSE(s.waitingForUser);
    EXPECT_EQ(s.movesAhead, 0);
    EXPECT_FALSE(view.isEnabled(Button::forward));
}

class UnplayableUserColourTest : public GameFlowTest,
                                 public ::testing::WithParamInterface<MessageAnswer> {};

TEST_P(UnplayableUserColourTest, ClickPlacesNothingAndTestsNothing) {
    // Colour 5 gets as far as the click, since loading takes it as it stands. The computer can
    // still open with the centre stone, which also sets the result to running.
    game.loadRecord({{}, 5});  // a user colour as a record may give it
    ASSERT_EQ(game.computerMove(PlayerKind::computerA), GameResult::running);  // the centre stone
    view.answers = {GetParam()};
    game.clickCell({9, 9});
    EXPECT_EQ(s.stepNum(), 1);
    EXPECT_EQ(s.position, positionFromHistory(s));
    // The result from the centre stone is unchanged and no reply was made: a stone that was
    // refused must not be tested for a win or handed on to the computer.
    EXPECT_EQ(s.gameResult, GameResult::running);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, "error in Putchess! press cancle to endGame!");
    // OK leaves the board open for another try; Cancel ends the game.
    EXPECT_EQ(s.waitingForUser, GetParam() == MessageAnswer::ok);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnplayableUserColourTest,
                         ::testing::Values(MessageAnswer::ok, MessageAnswer::cancel));

// --- Searches that choose no cell ---------------------------------------------------------

// Black's four on row 1 that white would block on (5, 1), with white to move.
class NoFreshCellTest : public GameFlowTest {
protected:
    // The edge closes black's row on the left, so (5, 1) is the one cell that completes it. Nine
    // stones are placed, which makes move ten white's.
    NoFreshCellTest() {
        replay({{black, 1, 1},
                {white, 1, 3},
                {black, 2, 1},
                {white, 2, 3},
                {black, 3, 1},
                {white, 3, 3},
                {black, 4, 1},
                {white, 10, 10},
                {black, 12, 12}},
               white);
    }

    // Leaves the search's entry for this step on (5, 1), then fills that cell with black's
    // fifth stone: the position holds a five and the old choice is occupied.
    void completeFiveOverAnOldSuggestion() {
        // Needs the position from the constructor. An ASSERT that fails in here leaves only this
        // function, and the calling test would still run on.
        game.showSuggestion();
        ASSERT_EQ(view.drawingsOf(Draw::suggestionMark).back(),
                  (RecordingView::Drawing{Draw::suggestionMark, 5, 1}));
        // Black's ninth stone at (12, 12) is taken back and replaced by one on (5, 1). The step
        // number is 9 as before, so the search comes to the same step with its old choice still
        // stored.
        game.stepBack();
        game.placeStone(5, 1, black);
        ASSERT_EQ(s.stepNum(), 9);
        view.clearCalls();
    }
};

// No stone may be drawn or counted. The computer has to notice the five already on the board and
// report black's win, rather than play the stale cell.
TEST_F(NoFreshCellTest, ComputerMoveInAPositionWithFiveEndsTheGame) {
    completeFiveOverAnOldSuggestion();
    EXPECT_EQ(game.computerMove(PlayerKind::computerA), GameResult::blackWon);
    EXPECT_EQ(s.stepNum(), 9);
    EXPECT_EQ(s.position, positionFromHistory(s));
    EXPECT_TRUE(view.drawingsOf(Draw::stone).empty());
}

// Here the stale choice would show as a mark on black's fifth stone, so the test asks that no mark
// is drawn.
TEST_F(NoFreshCellTest, SuggestionInAPositionWithFiveMarksNothing) {
    completeFiveOverAnOldSuggestion();
    game.showSuggestion();
    EXPECT_TRUE(view.drawingsOf(Draw::suggestionMark).empty());
    EXPECT_EQ(s.position, positionFromHistory(s));
}

TEST_F(GameFlowTest, SuggestionOnAnEmptyOrFullBoardMarksNothing) {
    game.loadRecord({{}, black});
    // Switching on asks for a suggestion at once. The caption shows a depth of 1, yet with no
    // stone on the board no cell is marked.
    game.toggleSuggestion();
    EXPECT_EQ(view.caption(Label::searchDepth), "1");
    // Fills all 225 cells, so the depth falls to 0 and there is nothing left to choose.
    putStones(game, drawPatternMoves({}));
    game.showSuggestion();
    EXPECT_EQ(view.caption(Label::searchDepth), "0");
    EXPECT_TRUE(view.drawingsOf(Draw::suggestionMark).empty());
}

class ShallowDepthTest : public GameFlowTest, public ::testing::WithParamInterface<int> {};

// Without a positive depth no cell is chosen, and the move counts as the end of the game: a draw,
// though only one stone is on the board.
TEST_P(ShallowDepthTest, ComputerWithoutADepthEndsTheGameInsteadOfPlaying) {
    game.setDepths(GetParam(), 3);
    view.clearCalls();
    EXPECT_EQ(game.computerMove(PlayerKind::computerA), GameResult::drawn);
    EXPECT_EQ(s.stepNum(), 1);
    EXPECT_TRUE(view.drawingsOf(Draw::stone).empty());
    EXPECT_EQ(view.caption(Label::status), "Game Over! No one Win.");

    // Computer A takes both colours because only its depth was lowered; Computer B would still
    // search at 3. The game loop has to end by itself when a move places no stone.
    game.setPlayers(PlayerKind::computerA, PlayerKind::computerA);
    game.computerGame();  // returns at once
    EXPECT_EQ(s.stepNum(), 1);
}

INSTANTIATE_TEST_SUITE_P(Depths, ShallowDepthTest, ::testing::Values(0, -1));

}  // namespace
}  // namespace tarnwick
