/*
 * Plays games between two computer players through the command line program and demands exactly
 * the output of the same game played in this process by calls to the library. Each case writes its
 * opening record to a scratch folder, runs the game command on it, and gives the same record,
 * players and depths to a reference loop. A separate test checks that a decided position, or a
 * command without a record, ends with status 2 and a message on the error stream.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "board/Rules.h"
#include "players/Player.h"
#include "records/GameRecord.h"
#include "records/PlayablePosition.h"
#include "support/CommandRunner.h"
#include "support/Records.h"

namespace tarnwick {
namespace {

// The game between two computers as a plain loop over the library: the side to move plays,
// the centre on an empty board, the win test after every stone.
std::string playOut(const GameRecord& record, PlayerKind blackKind, PlayerKind whiteKind,
                    int depthA, int depthB) {
    Position pos = positionOf(record.moves);
    Search search(pos);
    std::ostringstream out;
    GameResult result = GameResult::running;
    while (result == GameResult::running) {
        // stepNum counts the stones already placed, so the coming stone has the number stepNum +
        // 1: after the three stones of oddOpening it is the fourth, which is white's.
        const int colour = sideToMove(pos.stepNum + 1);
        const PlayerKind kind = colour == black ? blackKind : whiteKind;
        const PlayerKind other = colour == black ? whiteKind : blackKind;
        MoveChoice move{8, 8, 0};
        if (pos.stepNum > 0) {
            // The depth goes with the player and not with the colour: in WhiteMovesFirst black is
            // B and searches to depthB, which is 2.
            move = chooseMove(search, pos, kind, playsForA(kind) ? depthA : depthB, other);
        }
        pos.addStone(move.x, move.y, colour);
        // The count is raised by hand; without this the next round would take the same colour
        // again, and the closing line would report too few stones.
        ++pos.stepNum;
        result = checkWin(pos, move.x, move.y, colour);
        // The stone that ends the game is printed too, since the loop looks at the result only
        // before its next round.
        out << move.x << ' ' << move.y << '\n';
    }
    out << "result " << resultCode(result) << " stones " << pos.stepNum << '\n';
    return out.str();
}

struct GameCase {
    const char* name;
    GameRecord record;
    const char* black;
    const char* white;
    int depthA, depthB;
};

class CliGameTest : public ::testing::TestWithParam<GameCase> {
protected:
    testing::TempFolder scratch;
};

TEST_P(CliGameTest, PlaysTheGameOnAsTheComputersDo) {
    const auto& c = GetParam();
    const auto path = scratch.path() / "record.txt";
    std::ofstream(path, std::ios::binary) << formatRecord(c.record);
    const auto got =
        testing::runCommand(std::string(TARNWICK_CLI) + " game " + path.string() + " --black " +
                                c.black + " --white " + c.white + " --depth-a " +
                                std::to_string(c.depthA) + " --depth-b " + std::to_string(c.depthB),
                            scratch.path());
    ASSERT_EQ(got.status, 0) << got.err;
    // The looked-up players are dereferenced without a test, so a case may use only names that
    // playerFromName knows.
    EXPECT_EQ(got.out, playOut(c.record, *playerFromName(c.black), *playerFromName(c.white),
                               c.depthA, c.depthB));
}

const GameRecord opening{{{1, 8, 8}, {-1, 9, 8}, {1, 7, 9}, {-1, 8, 10}, {1, 9, 9}, {-1, 7, 7}},
                         -1};
const GameRecord oddOpening{{{1, 8, 8}, {-1, 9, 8}, {1, 7, 9}}, 1};

INSTANTIATE_TEST_SUITE_P(Cases, CliGameTest,
                         ::testing::Values(GameCase{"EmptyBoard", {}, "A", "B", 2, 2},
                                           GameCase{"AAgainstB", opening, "A", "B", 2, 1},
                                           GameCase{"WhiteMovesFirst", oddOpening, "B", "A", 1, 2},
                                           GameCase{"AKnowsB", opening, "A-knows-B", "B", 2, 2},
                                           GameCase{"BKnowsA", oddOpening, "A", "B-knows-A", 1, 2},
                                           GameCase{"BothKnowing", opening, "A-knows-B",
                                                    "B-knows-A", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliGame, RefusesBadPlayersAndDecidedPositions) {
    testing::TempFolder scratch;
    const auto five = scratch.path() / "five.txt";
    std::ofstream(five, std::ios::binary) << formatRecord(testing::recordHoldingFive());
    for (const std::string& arguments :
         std::vector<std::string>{"game " + five.string(), "game " + five.string() + " --black X",
                                  "game " + five.string() + " --depth-b 0", "game"}) {
        const auto got =
            testing::runCommand(std::string(TARNWICK_CLI) + " " + arguments, scratch.path());
        EXPECT_EQ(got.status, 2) << arguments;
        EXPECT_FALSE(got.err.empty()) << arguments;
    }
}

}  // namespace
}  // namespace tarnwick
