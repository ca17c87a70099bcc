/*
 * Replays recorded games through the forward and back commands and checks where the game then
 * stands. A record is written to a temporary file and read by the game, which leaves the board
 * empty with the moves waiting ahead; stepping then shifts moves between the part played, counted
 * by stepNum(), and the part ahead, counted by movesAhead. The tests read the live GameState for
 * the rules and a RecordingView for what was drawn, captioned or enabled. Some skip the file and
 * play on from the position startUp() leaves.
 */
#include <gtest/gtest.h>

#include "board/Rules.h"
#include "game/Game.h"
#include "support/GameFixtures.h"
#include "support/RecordingView.h"

namespace tarnwick {
namespace {

using test::drawPatternMoves;
using test::positionFromHistory;
using test::RecordingView;
using testing::TempFolder;
using Draw = RecordingView::Draw;

// Black's column at x 8 and white's at x 9, five moves of a game the user played as white.
const std::vector<RecordedMove> fiveMoves{
    {black, 8, 8}, {white, 9, 8}, {black, 8, 9}, {white, 9, 9}, {black, 8, 10}};

class GameNavigationTest : public ::testing::Test {
protected:
    GameNavigationTest() { game.startUp(); }

    // Loads the moves the way the "&Read" command does.
    void load(const std::vector<RecordedMove>& moves, int userColor = white) {
        // A message from readCommand would mean the record was refused. Clearing the calls
        // afterwards leaves the test with what its own steps cause. A failed ASSERT_TRUE returns
        // from this helper alone, not from the test that called it.
        const std::string path = folder.write("game.txt", formatRecord({moves, userColor}));
        game.readCommand(path);
        ASSERT_TRUE(view.messages.empty());
        view.clearCalls();
    }

    // Rebuilds the position from the history and compares it with the one the game holds, so a
    // stone left behind or missing after a step shows up.
    void expectBoardMatchesRecord() const {
        EXPECT_EQ(s.position, positionFromHistory(s));
        EXPECT_EQ(view.caption(Label::stoneCount), std::to_string(s.stepNum()));
    }

    // Members are built in this order: game needs view, and s refers to the state inside game, so
    // it shows later changes without being fetched again.
    TempFolder folder;
    RecordingView view;
    Game game{view};
    const GameState& s = game.state();
};

TEST_F(GameNavigationTest, LoadedRecordWaitsWithEveryMoveAhead) {
    load(fiveMoves);
    EXPECT_EQ(s.stepNum(), 0);
    EXPECT_EQ(s.movesAhead, 5);
    EXPECT_EQ(s.position, Position{});
    EXPECT_TRUE(view.isEnabled(Button::forward));
    EXPECT_FALSE(s.waitingForUser);  // the user plays white, so black's stone comes first
}

TEST_F(GameNavigationTest, ForwardEndReplaysTheRecordWithoutMarkerRings) {
    load(fiveMoves);
    game.forwardEnd();
    EXPECT_EQ(s.stepNum(), 5);
    EXPECT_EQ(s.movesAhead, 0);
    // The history counts from 1 and the vector from 0: stone 5, black at 8,10, is fiveMoves[4].
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.history[i], fiveMoves[i - 1]);
    for (const auto& m : fiveMoves) {
        EXPECT_EQ(view.shown(m.x, m.y), (RecordingView::CellPicture{m.colour, false, false, false}))
            << m.x << "," << m.y;
    }
    EXPECT_FALSE(view.isEnabled(Button::forward));
    EXPECT_TRUE(view.isEnabled(Button::back));
    EXPECT_TRUE(s.waitingForUser);  // black's stone was the last: white, the user, is to move
    expectBoardMatchesRecord();
}

TEST_F(GameNavigationTest, BackTwiceThenForwardReplaysFromTheRecord) {
    load(fiveMoves);
    game.forwardEnd();
    game.stepBack();
    game.stepBack();
    EXPECT_EQ(s.stepNum(), 3);
    EXPECT_EQ(s.movesAhead, 2);
    EXPECT_EQ(view.shown(9, 9), RecordingView::CellPicture{});
    EXPECT_EQ(view.shown(8, 10), RecordingView::CellPicture{});
    EXPECT_TRUE(view.isEnabled(Button::forward));
    expectBoardMatchesRecord();

    game.stepForward();
    EXPECT_EQ(s.stepNum(), 4);
    EXPECT_EQ(s.history[4], fiveMoves[3]);
    EXPECT_EQ(view.shown(9, 9).stone, white);
    EXPECT_TRUE(view.isEnabled(Button::forward));

    game.forwardEnd();
    EXPECT_EQ(s.stepNum(), 5);
    EXPECT_FALSE(view.isEnabled(Button::forward));
    expectBoardMatchesRecord();
}

TEST_F(GameNavigationTest, BackwardEndTakesEveryStoneOff) {
    load(fiveMoves);
    game.forwardEnd();
    game.stepBack();
    game.stepBack();
    // Two of the five stones are already off, so from here the view records just the three
    // erasures that backwardEnd makes itself.
    view.clearCalls();
    game.backwardEnd();
    EXPECT_EQ(s.stepNum(), 0);
    EXPECT_EQ(s.movesAhead, 5);
    EXPECT_EQ(s.position, Position{});
    EXPECT_EQ(view.drawingsOf(Draw::erase).size(), 3u);
    EXPECT_FALSE(view.isEnabled(Button::back));
    EXPECT_TRUE(view.isEnabled(Button::forward));
    EXPECT_EQ(view.caption(Label::stoneCount), "0");

    game.forwardEnd();  // the same record comes back
    EXPECT_EQ(s.stepNum(), 5);
    expectBoardMatchesRecord();
}

// The buttons follow the last command here, not the number of moves: backwardEnd enables forward
// with nothing ahead, and the step that finds nothing disables it again.
TEST_F(GameNavigationTest, EndButtonsOnAnEmptyRecordOnlySwitchTheButtons) {
    game.loadRecord({{}, black});
    game.backwardEnd();
    EXPECT_TRUE(view.isEnabled(Button::forward));
    EXPECT_FALSE(view.isEnabled(Button::back));
    view.clearCalls();
    game.stepForward();
    EXPECT_EQ(s.stepNum(), 0);
    EXPECT_TRUE(view.drawings.empty());
    EXPECT_FALSE(view.isEnabled(Button::forward));
    EXPECT_TRUE(view.isEnabled(Button::back));
}

// startUp() leaves one black stone and the user as white, so a click gives three stones: the
// opening one, the user's and the computer's reply. One step back makes it black's turn, a second
// makes it white's, and the user may click again.
TEST_F(GameNavigationTest, StepsBackAgainstTheComputerReopenTheBoardOnTheUsersStone) {
    game.setDepths(1, 3);
    game.clickCell({9, 9});
    ASSERT_EQ(s.stepNum(), 3);
    game.stepBack();  // the computer's black stone
    EXPECT_FALSE(s.waitingForUser);
    EXPECT_EQ(s.movesAhead, 1);
    game.stepBack();  // the user's white stone
    EXPECT_TRUE(s.waitingForUser);
    EXPECT_EQ(s.stepNum(), 1);
    expectBoardMatchesRecord();
    EXPECT_EQ(s.userColor, white);
}

TEST_F(GameNavigationTest, NewMoveAfterGoingBackDiscardsTheMovesAhead) {
    game.setDepths(1, 3);
    game.clickCell({9, 9});
    game.stepBack();
    game.stepBack();
    ASSERT_EQ(s.movesAhead, 2);
    // One stone is left and two moves are ahead. A different move here starts a new line, so the
    // old moves must go: a later step forward may not change the number of stones.
    game.clickCell({7, 7});
    EXPECT_EQ(s.movesAhead, 0);
    EXPECT_FALSE(view.isEnabled(Button::forward));
    const int stones = s.stepNum();
    game.stepForward();
    EXPECT_EQ(s.stepNum(), stones);
}

struct DecidingRecord {
    const char* name;
    std::vector<RecordedMove> moves;
    const char* status;
    GameResult result;
};

// GoogleTest finds this overload through the argument's type and prints the name instead of the
// bytes of the struct.
void PrintTo(const DecidingRecord& r, std::ostream* out) {
    *out << r.name;
}

class ReplayOutcomeTest : public GameNavigationTest,
                          public ::testing::WithParamInterface<DecidingRecord> {};

TEST_P(ReplayOutcomeTest, ReplayedDecisionIsShownInTheStatusLine) {
    load(GetParam().moves);
    game.forwardEnd();
    EXPECT_EQ(s.gameResult, GetParam().result);
    EXPECT_EQ(view.caption(Label::status), GetParam().status);
    EXPECT_TRUE(view.messages.empty());
}

// Builds a game won by the last stone of the winner's column. For black that is stone 9: stones 1,
// 3, 5, 7 and 9 fill rows 1 to 5 of column 2, while white has four in column 4. For white it is
// stone 10, and black's stones stand in rows 1, 3, 5, 7 and 9.
std::vector<RecordedMove> columnsGame(int winner, bool playOn) {
    std::vector<RecordedMove> moves;
    const int stones = winner == black ? 9 : 10;
    for (int i = 1; i <= stones; ++i) {
        const int c = sideToMove(i);
        // Black's stones stand in a column, with gaps when white is to win.
        const int row = c == white ? i / 2 : winner == black ? (i + 1) / 2 : i;
        moves.push_back({c, c == black ? 2 : 4, row});
    }
    // The cell 12,12 is clear of both columns, so the extra stone leaves the five as it is.
    if (playOn) moves.push_back({sideToMove(stones + 1), 12, 12});
    return moves;
}

INSTANTIATE_TEST_SUITE_P(
    Records, ReplayOutcomeTest,
    ::testing::Values(
        DecidingRecord{"BlackFive", columnsGame(black, false), " Black Win", GameResult::blackWon},
        DecidingRecord{"WhiteFive", columnsGame(white, false), " White Win", GameResult::whiteWon},
        // Replay goes on past a five, keeping the caption of the decision.
        DecidingRecord{"MovesAfterAFive", columnsGame(black, true), " Black Win",
                       GameResult::running},
        DecidingRecord{"Drawn", drawPatternMoves({}), " No one Win", GameResult::drawn}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameNavigationTest, WithUserColourZeroForwardLetsTheComputerMove) {
    // Black is 1 and white is -1, so with 0 neither side belongs to the user and the computer may
    // move for both.
    load({{black, 8, 8}, {white, 9, 9}}, 0);
    game.setDepths(1, 3);
    // With moves ahead, forwardEnd stops at the end of the record and adds no computer move.
    game.forwardEnd();
    EXPECT_EQ(s.stepNum(), 2);
    game.stepForward();  // nothing ahead: the computer plays the next move
    EXPECT_EQ(s.stepNum(), 3);
    game.forwardEnd();  // exactly one move
    EXPECT_EQ(s.stepNum(), 4);
    EXPECT_EQ(s.history[4].colour, white);
    expectBoardMatchesRecord();
}

// --- A recorded move of a colour that cannot be played ----------------------------------

const std::vector<RecordedMove> movesWithBadColour{
    {black, 8, 8}, {white, 9, 8}, {0, 8, 9}, {white, 9, 9}, {black, 8, 10}};

// The reader keeps colour 0, and replay refuses it. Once the third move is dropped the later ones
// close up: white's 9,9 becomes stone 3, black's 8,10 stone 4, and entry 5 is blank. Stones 2 and
// 3 are then both white, so replay must take colours from the record, not from the stone's number.
TEST_F(GameNavigationTest, ForwardEndSkipsAnUnplayableMoveWhenTheUserSaysOK) {
    load(movesWithBadColour);
    game.forwardEnd();
    EXPECT_EQ(s.stepNum(), 4);
    EXPECT_EQ(s.movesAhead, 0);
    EXPECT_EQ(s.history[3], movesWithBadColour[3]);
    EXPECT_EQ(s.history[4], movesWithBadColour[4]);
    EXPECT_EQ(s.history[5], RecordedMove{});
    expectBoardMatchesRecord();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0],
              (RecordingView::Message{"error in Putchess! press cancle to endGame!",
                                      MessageButtons::okCancel, MessageTitle::none}));
    EXPECT_FALSE(view.isEnabled(Button::forward));

    // Going back and forth again no longer meets the skipped move.
    game.backwardEnd();
    game.forwardEnd();
    EXPECT_EQ(s.stepNum(), 4);
    EXPECT_EQ(view.messages.size(), 1u);
}

// The third step places nothing and takes the bad move out, which leaves two of the five moves
// ahead. The fourth step then places white's 9,9 as stone 3.
TEST_F(GameNavigationTest, StepForwardOntoAnUnplayableMoveDropsOnlyThatMove) {
    load(movesWithBadColour);
    game.stepForward();
    game.stepForward();
    game.stepForward();
    EXPECT_EQ(s.stepNum(), 2);
    EXPECT_EQ(s.movesAhead, 2);
    EXPECT_TRUE(view.isEnabled(Button::forward));
    game.stepForward();
    EXPECT_EQ(s.history[3], movesWithBadColour[3]);
    expectBoardMatchesRecord();
}

TEST_F(GameNavigationTest, CancelOnAnUnplayableMoveEndsTheGame) {
    load(movesWithBadColour);
    // Cancel gives up the rest of the record: the two stones already placed stay on the board, but
    // nothing is left ahead and the game no longer waits for the user.
    view.answers = {MessageAnswer::cancel};
    game.forwardEnd();
    EXPECT_EQ(s.stepNum(), 2);
    EXPECT_EQ(s.movesAhead, 0);
    EXPECT_FALSE(s.waitingForUser);
    EXPECT_FALSE(view.isEnabled(Button::forward));
    EXPECT_EQ(view.messages.size(), 1u);
    expectBoardMatchesRecord();
}

}  // namespace
}  // namespace tarnwick
