/*
 * Opens one game played by the manager in two formats, an SGF collection and a .psq move list, and
 * checks that Game replays it stone by stone and saves it in the program's own format.
 * managerStones() supplies the expected moves for both, and the test parameter picks the file to
 * write. Reading a file only places the moves ahead; forwardEnd then puts them on the board.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "board/Rules.h"
#include "game/Game.h"
#include "records/GameFile.h"
#include "support/GameFixtures.h"
#include "support/ManagerGames.h"
#include "support/RecordingView.h"

namespace tarnwick {
namespace {

using test::RecordingView;
using testing::TempFolder;

// The stones of the first game the manager wrote, from 1, black first.
std::vector<RecordedMove> managerStones() {
    std::vector<RecordedMove> stones;
    std::istringstream in{std::string(testing::managerGameStones[0])};
    int x = 0, y = 0;
    char comma = 0;
    while (in >> x >> comma >> y) {
        // The source text counts from 0 and the board from 1, so a first pair of 7,7 becomes a
        // black stone on 8,8. The colour follows from the number of stones read so far.
        stones.push_back({sideToMove(static_cast<int>(stones.size()) + 1), x + 1, y + 1});
    }
    return stones;
}

// The same game as a .psq move list.
std::string managerPsq() {
    std::string text = "Piskvorky 15x15, 11:11, 0\r\n";
    for (const RecordedMove& m : managerStones()) {
        // The coordinates already count from 1 here and are written unchanged: a stone on 8,8
        // becomes the line "8,8,0".
        text += std::to_string(m.x) + "," + std::to_string(m.y) + ",0\r\n";
    }
    return text + "-1\r\n";
}

class ManagerGameTest : public ::testing::TestWithParam<const char*> {
protected:
    ManagerGameTest() { game.startUp(); }

    std::string managerFile() const {
        // Any parameter other than "sgf" takes the .psq branch.
        if (std::string(GetParam()) == "sgf") {
            return folder.write("game.sgf", std::string(testing::managerCollection));
        }
        return folder.write("game.psq", managerPsq());
    }

    TempFolder folder;
    RecordingView view;
    Game game{view};
    const GameState& s = game.state();
};

TEST_P(ManagerGameTest, OpensWithEveryStoneWhereTheManagerPlayedIt) {
    const std::vector<RecordedMove> stones = managerStones();
    game.readCommand(managerFile());
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(view.messages.empty()) << view.messages.front().text;
    EXPECT_EQ(s.stepNum(), 0);
    ASSERT_EQ(s.movesAhead, static_cast<int>(stones.size()));
    EXPECT_TRUE(view.enabled[Button::forward]);

    game.forwardEnd();
    ASSERT_EQ(s.stepNum(), static_cast<int>(stones.size()));
    for (std::size_t i = 0; i < stones.size(); ++i) {
        // History entries count from 1 and the vector from 0, hence the shift by one.
        EXPECT_EQ(s.history[i + 1], stones[i]) << "stone " << i + 1;
        EXPECT_EQ(s.position.stone(stones[i].x, stones[i].y), stones[i].colour) << i + 1;
        EXPECT_EQ(view.shown(stones[i].x, stones[i].y).stone, stones[i].colour) << i + 1;
    }
    // The manager's game ended with black's five, and so does the replay.
    EXPECT_EQ(s.gameResult, GameResult::blackWon);
}

TEST_P(ManagerGameTest, SavingWritesTheProgramsOwnRecord) {
    game.readCommand(managerFile());
    game.forwardEnd();
    const std::string saved = folder.file("saved.txt");
    game.saveCommand(saved);
    const std::string text = test::readText(saved);
    EXPECT_EQ(formatOf(text), GameFileFormat::record);
    // managerStones() holds moves alone, so the user's colour for the expected record is taken
    // from the game.
    GameRecord expected{managerStones(), s.userColor};
    EXPECT_EQ(text, formatRecord(expected));
}

INSTANTIATE_TEST_SUITE_P(Formats, ManagerGameTest, ::testing::Values("sgf", "psq"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarnwick
