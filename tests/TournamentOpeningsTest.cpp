#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "tournament/RandomOpenings.h"

namespace tarnwick {
namespace {

// A headless view that counts the messages it is asked to show.
class MessageCount : public NullView {
public:
    MessageAnswer showMessage(std::string_view, MessageButtons, MessageTitle) override {
        ++shown;
        return MessageAnswer::ok;
    }
    int shown = 0;
};

// The first count openings that a seed draws.
std::vector<Opening> drawn(std::uint64_t seed, int count) {
    OpeningDraw draw(seed);
    std::vector<Opening> openings;
    for (int k = 0; k < count; ++k) openings.push_back(draw.next());
    return openings;
}

TEST(TournamentOpenings, StonesStayInTheirAreaAndOffEveryStone) {
    std::set<std::pair<int, int>> reached;
    for (unsigned seed = 0; seed < 50; ++seed) {
        for (const Opening& opening : drawn(seed, 40)) {
            std::set<std::pair<int, int>> taken{{8, 8}};
            for (const Cell& stone : opening) {
                EXPECT_GE(stone.x, 6);
                EXPECT_LE(stone.x, 10);
                EXPECT_GE(stone.y, 7);
                EXPECT_LE(stone.y, 10);
                EXPECT_TRUE(taken.insert({stone.x, stone.y}).second)
                    << "seed " << seed << ": a second stone on " << stone.x << "," << stone.y;
                reached.insert({stone.x, stone.y});
            }
        }
    }
    // Every cell of the area but the centre comes up.
    EXPECT_EQ(reached.size(), 19u);
}

TEST(TournamentOpenings, ASeedRepeatsItsOpenings) {
    EXPECT_EQ(drawn(12345, 30), drawn(12345, 30));
    EXPECT_NE(drawn(12345, 30), drawn(12346, 30));
    // A longer run begins with the openings of a shorter one.
    const auto longer = drawn(7, 20);
    const auto shorter = drawn(7, 5);
    EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), longer.begin()));
}

TEST(TournamentOpenings, PlacedAsTwoUsersWithBlackToMove) {
    MessageCount view;
    Game game(view);
    game.startUp();
    const GameState& state = game.state();
    game.loadRecord({{}, black});  // as for a user as black: no centre stone of its own
    ASSERT_FALSE(state.twoUsers);
    const Opening opening = drawn(99, 1).front();
    game.playOpening(opening);

    EXPECT_EQ(state.stepNum(), 6);
    EXPECT_TRUE(state.twoUsers);
    EXPECT_EQ(state.gameResult, GameResult::running);
    EXPECT_EQ(sideToMove(state.stepNum() + 1), black);
    EXPECT_EQ(view.shown, 0);
    EXPECT_EQ(state.history[1], (RecordedMove{black, 8, 8}));
    for (int j = 2; j <= 6; ++j) {
        const Cell& cell = opening[j - 2];
        EXPECT_EQ(state.history[j], (RecordedMove{j % 2 == 0 ? white : black, cell.x, cell.y}));
        EXPECT_EQ(state.position.stone(cell.x, cell.y), state.history[j].colour);
    }

    const GameRecord record = openingRecord(opening);
    EXPECT_EQ(record.moves,
              std::vector<RecordedMove>(state.history.begin() + 1, state.history.begin() + 7));
    EXPECT_EQ(record.userColor, state.userColor);
}

}  // namespace
}  // namespace tarnwick
