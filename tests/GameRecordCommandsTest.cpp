/*
 * Saves games to files and reads them back through the game's commands, checking the file text,
 * the window title, the messages and the state of the game. A save writes the stones on the board
 * and leaves out moves ahead; a read puts the moves ahead of an empty board. Both commands put the
 * path in the title. A refused record must leave the current game untouched, and a failed save
 * must report itself without harming what is on the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "board/Rules.h"
#include "game/Game.h"
#include "support/GameFixtures.h"
#include "support/RecordingView.h"

namespace tarnwick {
namespace {

using test::positionFromHistory;
using test::putStones;
using test::readText;
using test::RecordingView;
using testing::TempFolder;

// Both commands build the title from this text, some spaces and the path, so a second command
// replaces the earlier path instead of adding to it.
const std::string startUpTitle = "Tarnwick Version 3.5  15*15  ";

class GameRecordCommandsTest : public ::testing::Test {
protected:
    // After startUp() the board holds one black stone at 8,8 and the user plays white; several
    // tests below count on that.
    GameRecordCommandsTest() { game.startUp(); }

    TempFolder folder;
    RecordingView view;
    Game game{view};
    const GameState& s = game.state();
};

TEST_F(GameRecordCommandsTest, SaveWritesTheStonesOnTheBoardAndNamesTheFile) {
    const std::string path = folder.file("one.txt");
    game.saveCommand(path);
    EXPECT_EQ(view.windowTitle, startUpTitle + "      " + path);
    EXPECT_EQ(s.fileName, path);
    // Numbers keep a place for the sign, so black is " 1" and white "-1", and lines end in CR LF.
    // The single move is the opening stone, and -1 under UserTurn is the user's white.
    EXPECT_EQ(readText(path),
              "Grid Size\r\n 15 \r\nPiece number\r\n 5 \r\nTotal Move\r\n 1 \r\n"
              " 1   8   8 \r\nUserTurn\r\n-1 \r\nend\r\n");
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(GameRecordCommandsTest, SaveOfAnEmptyBoardHasNoMoveLines) {
    game.loadRecord({{}, black});
    const std::string path = folder.file("empty.txt");
    game.saveCommand(path);
    EXPECT_EQ(readText(path),
              "Grid Size\r\n 15 \r\nPiece number\r\n 5 \r\nTotal Move\r\n 0 \r\n"
              "UserTurn\r\n 1 \r\nend\r\n");
}

TEST_F(GameRecordCommandsTest, SaveAfterGoingBackLeavesOutTheMovesAhead) {
    const std::vector<RecordedMove> moves{
        {black, 8, 8}, {white, 9, 9}, {black, 7, 7}, {white, 10, 10}, {black, 6, 6}};
    // The first move is left out because startUp() has already put black's stone at 8,8. With five
    // stones down and three taken back, the file must hold two.
    putStones(game, {moves.begin() + 1, moves.end()});
    for (int i = 0; i < 3; ++i) game.stepBack();
    const std::string path = folder.file("back.txt");
    game.saveCommand(path);
    EXPECT_EQ(readText(path), formatRecord({{moves.begin(), moves.begin() + 2}, white}));
}

// The parameter is the user's colour, which the file has to carry along with the moves.
class RecordRoundTripTest : public GameRecordCommandsTest,
                            public ::testing::WithParamInterface<int> {};

TEST_P(RecordRoundTripTest, SavedGameReadsBackWithEveryMoveAhead) {
    const int userColor = GetParam();
    game.loadRecord({{{black, 8, 8}, {white, 9, 9}, {black, 7, 7}, {white, 10, 10}}, userColor});
    game.forwardEnd();
    const auto history = s.history;
    const std::string path = folder.file("game.txt");
    game.saveCommand(path);

    // A second game with its own view shares nothing with the first but the file, so whatever
    // matches below must have come from there.
    RecordingView otherView;
    Game other(otherView);
    other.startUp();
    other.readCommand(path);
    const GameState& o = other.state();
    EXPECT_EQ(otherView.windowTitle, startUpTitle + "      " + path);
    // The history holds the moves ahead as well as those played, so it equals the saved game's
    // although no stone is on the board yet.
    EXPECT_EQ(o.history, history);
    EXPECT_EQ(o.movesAhead, 4);
    EXPECT_EQ(o.stepNum(), 0);
    EXPECT_EQ(o.position, Position{});
    EXPECT_EQ(o.userColor, userColor);
    // Black moves first, so a user with black is awaited at once, while one with white waits for
    // the first black stone.
    EXPECT_EQ(o.waitingForUser, userColor != white);
    EXPECT_TRUE(otherView.isEnabled(Button::forward));
    EXPECT_TRUE(otherView.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(UserColours, RecordRoundTripTest, ::testing::Values(black, white));

class UserColourLabelTest : public GameRecordCommandsTest,
                            public ::testing::WithParamInterface<const char*> {};

// The number after the label is -1, which would make the user white under "UserTurn". Any label
// that differs, even in case alone, leaves the user with black, and the game waits because black's
// stone is next.
TEST_P(UserColourLabelTest, AnyOtherLabelMeansTheUserPlaysBlack) {
    const std::string text = std::string("Grid Size\r\n 15 \r\nPiece number\r\n 5 \r\n") +
                             "Total Move\r\n 1 \r\n 1   8   8 \r\n" + GetParam() + "\r\n-1 \r\n";
    game.readCommand(folder.write("label.txt", text));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(s.userColor, black);
    EXPECT_EQ(s.movesAhead, 1);
    EXPECT_TRUE(s.waitingForUser);
}

INSTANTIATE_TEST_SUITE_P(Labels, UserColourLabelTest,
                         ::testing::Values("end", "userturn", "Player"));

TEST_F(GameRecordCommandsTest, RecordWithoutMovesStillOffersTheForwardButton) {
    game.readCommand(folder.write("none.txt", formatRecord({{}, white})));
    EXPECT_EQ(s.movesAhead, 0);
    EXPECT_EQ(s.position, Position{});
    EXPECT_TRUE(view.isEnabled(Button::forward));
}

TEST_F(GameRecordCommandsTest, EmptyPathDoesNothing) {
    // Clears what startUp() logged, so that an empty log proves neither command touched the view,
    // not even its title.
    view.clearCalls();
    game.readCommand("");
    game.saveCommand("");
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(s.fileName, "");
}

// --- Records the reader refuses ------------------------------------------------------------

struct RefusedRecord {
    const char* name;
    std::string text;     // empty: the file does not exist
    const char* message;  // null: the reader's own explanation
};

void PrintTo(const RefusedRecord& r, std::ostream* out) {
    *out << r.name;
}

// A valid start of a record. Cases built on it get past the check of grid size and piece number,
// so the fault that follows is the one refused.
const std::string header = "Grid Size\r\n 15 \r\nPiece number\r\n 5 \r\n";

class RefusedRecordTest : public GameRecordCommandsTest,
                          public ::testing::WithParamInterface<RefusedRecord> {};

// Sets up a game with two stones down and one move ahead, reads a faulty record and compares the
// state and the view with copies taken before. The move ahead matters: it shows that the waiting
// moves survive too, not just the stones.
TEST_P(RefusedRecordTest, GameOnTheBoardStaysExactlyAsItWas) {
    const RefusedRecord& r = GetParam();
    const std::string path =
        r.text.empty() ? folder.file("missing.txt") : folder.write("refused.txt", r.text);
    game.loadRecord({{{black, 8, 8}, {white, 9, 9}, {black, 7, 7}}, white});
    game.forwardEnd();
    game.stepBack();
    ASSERT_EQ(s.gameResult, GameResult::running);
    const Position position = s.position;
    const auto history = s.history;
    // These have to be copies, since s refers to the live state and would change along with the
    // game.
    const GameState before = s;
    const auto captions = view.captions;
    const auto enabled = view.enabled;
    // Clearing the calls leaves captions and button states in place, which is why they can be
    // compared with their copies below.
    view.clearCalls();

    game.readCommand(path);

    EXPECT_EQ(view.windowTitle, startUpTitle + "      " + path);  // set before reading
    ASSERT_EQ(view.messages.size(), 1u);
    // Reads the same file directly to learn the reader's own wording, which is the expected
    // message where the case gives none.
    const auto reader = readRecordFile(path);
    ASSERT_TRUE(std::holds_alternative<RecordError>(reader));
    const std::string expected = r.message ? r.message : std::get<RecordError>(reader).message;
    EXPECT_EQ(view.messages[0],
              (RecordingView::Message{expected, MessageButtons::ok, MessageTitle::application}));
    EXPECT_EQ(s.position, position);
    EXPECT_EQ(s.history, history);
    EXPECT_EQ(s.movesAhead, before.movesAhead);
    EXPECT_EQ(s.userColor, before.userColor);
    EXPECT_EQ(s.waitingForUser, before.waitingForUser);
    EXPECT_EQ(s.gameResult, before.gameResult);
    EXPECT_EQ(view.captions, captions);
    EXPECT_EQ(view.enabled, enabled);
    EXPECT_TRUE(view.drawings.empty());

    // A good record read next loads.
    game.readCommand(folder.write("good.txt", formatRecord({{{black, 8, 8}}, white})));
    // Still one message, the one from the refused record: the good one adds none.
    EXPECT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(s.movesAhead, 1);
}

// Each text goes into refused.txt, whatever its format, so SGF and .psq games have to be
// recognised by their content. EndsEarly announces two moves and gives one; TooManyMoves asks for
// 226 where 15 x 15 has 225 cells; SgfCutShort lacks the closing bracket.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedRecordTest,
    ::testing::Values(
        RefusedRecord{"GridSize19",
                      "Grid Size\r\n 19 \r\nPiece number\r\n 5 \r\nTotal Move\r\n 0 \r\n",
                      "the gird size or the piece number is not suitable! Not loaded"},
        RefusedRecord{"PieceNumber6",
                      "Grid Size\r\n 15 \r\nPiece number\r\n 6 \r\nTotal Move\r\n 0 \r\n",
                      "the gird size or the piece number is not suitable! Not loaded"},
        RefusedRecord{"Missing", "", nullptr},
        RefusedRecord{"EndsEarly", header + "Total Move\r\n 2 \r\n 1   8   8 \r\n", nullptr},
        RefusedRecord{"NotANumber", header + "Total Move\r\n one \r\n", nullptr},
        RefusedRecord{"TooManyMoves", header + "Total Move\r\n 226 \r\n", nullptr},
        RefusedRecord{"OffTheBoard", header + "Total Move\r\n 1 \r\n 1   16   8 \r\n", nullptr},
        RefusedRecord{"CellUsedTwice",
                      header + "Total Move\r\n 2 \r\n 1   8   8 \r\n-1   8   8 \r\n", nullptr},
        RefusedRecord{
            "SgfBoard19", "(;FF[4]GM[4]SZ[19];B[jj])",
            "the SGF game is on a board of size \"19\"; only 15 x 15 games can be loaded"},
        RefusedRecord{"SgfRenju", "(;FF[4]GM[4]SZ[15]RU[4];B[hh])",
                      "the SGF game is played under the rule \"4\"; only freestyle games (five "
                      "or more in a row win) can be loaded"},
        RefusedRecord{"SgfCutShort", "(;FF[4]GM[4]SZ[15];B[hh];W[ii]", nullptr},
        RefusedRecord{"Psq20x20", "Piskvorky 20x20, 11:11, 0\r\n10,10,0\r\n",
                      "the .psq game is on a 20 x 20 board; only 15 x 15 games can be loaded"},
        RefusedRecord{"PsqOffTheBoard", "Piskvorky 15x15, 11:11, 0\r\n16,10,0\r\n", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries two places that cannot take a file: a path in a folder that does not exist, and a path
// where a folder already stands. Messages add up over both, hence 1 and then 2.
TEST_F(GameRecordCommandsTest, FailedSaveSaysSoAndKeepsTheEarlierFile) {
    const std::string missingFolder = folder.file("no-such-folder/game.txt");
    game.saveCommand(missingFolder);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_NE(view.messages[0].text.find("cannot be saved"), std::string::npos);
    EXPECT_EQ(view.messages[0].buttons, MessageButtons::ok);
    EXPECT_FALSE(std::filesystem::exists(missingFolder));

    // A folder where the file should be cannot be replaced; what is there stays.
    const std::string occupied = folder.file("taken");
    std::filesystem::create_directory(occupied);
    // Setting the name and calling saveGame() gives access to its result, which is false on
    // failure; saveCommand is not asked for one above.
    game.setFileName(occupied);
    EXPECT_FALSE(game.saveGame());
    EXPECT_EQ(view.messages.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(occupied));
    // The one entry is the folder "taken", so neither failed save has left anything beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.file("")),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file is left behind
}

}  // namespace
}  // namespace tarnwick
