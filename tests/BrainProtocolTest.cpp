#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "board/Rules.h"
#include "brain/BrainProtocol.h"
#include "players/Player.h"
#include "players/Prediction.h"

namespace tarnwick::brain {
namespace {

using Lines = std::vector<std::string>;

Lines send(BrainProtocol& brain, const Lines& lines) {
    Lines replies;
    for (const auto& line : lines) {
        for (auto& reply : brain.handle(line)) replies.push_back(std::move(reply));
    }
    return replies;
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool isCell(const std::string& text) {
    int x = -1, y = -1;
    char end = 0;
    return std::sscanf(text.c_str(), "%d,%d%c", &x, &y, &end) == 2 && x >= 0 && x < 15 && y >= 0 &&
           y < 15;
}

// "ERROR" and "UNKNOWN" in an expected reply stand for any line of that kind with a reason,
// "CELL" for any cell of the board; every other expected line is matched exactly.
bool matches(const std::string& got, const std::string& want) {
    if (want == "ERROR" || want == "UNKNOWN") {
        return startsWith(got, want + " ") && got.size() > want.size() + 1;
    }
    if (want == "CELL") return isCell(got);
    return got == want;
}

void expectReplies(const Lines& got, const Lines& want) {
    ASSERT_EQ(got.size(), want.size()) << testing::PrintToString(got);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_TRUE(matches(got[i], want[i])) << "line " << i << ": " << got[i];
    }
}

// A stone in the players' coordinates (1-based) with its colour.
struct Stone {
    int x, y, c;
};

// The BOARD command for a position in which the side to move is the brain's.
Lines boardCommand(const std::vector<Stone>& stones) {
    const int ours = sideToMove(static_cast<int>(stones.size()) + 1);
    Lines lines{"BOARD"};
    for (const auto& s : stones) {
        lines.push_back(std::to_string(s.x - 1) + "," + std::to_string(s.y - 1) + "," +
                        (s.c == ours ? "1" : "2"));
    }
    lines.push_back("DONE");
    return lines;
}

Lines started(const Lines& more) {
    Lines lines{"START 15"};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

Position positionOf(const std::vector<Stone>& stones) {
    Position pos;
    for (const auto& s : stones) pos.addStone(s.x, s.y, s.c);
    pos.stepNum = static_cast<int>(stones.size());
    return pos;
}

// Every window of five holds both colours, so nobody can win; the first emptyCells cells
// (column by column) stay empty.
std::vector<Stone> blockedBoardBut(int emptyCells) {
    std::vector<Stone> stones;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y) {
            if ((x - 1) * 15 + (y - 1) < emptyCells) continue;
            const bool flip = (x / 2) % 2 == 0;
            stones.push_back({x, y, ((x + y) % 2 == 0) == flip ? black : white});
        }
    }
    return stones;
}

// Black to move (eight stones): black's row 8 four on columns 4..7 is open at both ends.
const std::vector<Stone> blackOpenFour{{4, 8, 1}, {1, 1, -1},  {5, 8, 1}, {15, 1, -1},
                                       {6, 8, 1}, {1, 15, -1}, {7, 8, 1}, {15, 15, -1}};
// The same four closed by white at (3, 8): only (8, 8) completes it.
const std::vector<Stone> blackClosedFour{{4, 8, 1}, {3, 8, -1},  {5, 8, 1}, {15, 1, -1},
                                         {6, 8, 1}, {1, 15, -1}, {7, 8, 1}, {15, 15, -1}};
// A middle game with white to move.
const std::vector<Stone> middleGame{{8, 8, 1}, {9, 9, -1}, {7, 9, 1}, {9, 7, -1},
                                    {9, 8, 1}, {7, 8, -1}, {6, 10, 1}};

struct ReplyCase {
    const char* name;
    Lines setup;    // replies not checked
    Lines command;  // the lines under test
    Lines expected;
};

class BrainReplyTest : public ::testing::TestWithParam<ReplyCase> {};

// A command answered with nothing but ERROR or UNKNOWN, or with nothing at all, must leave
// the position as it was.
TEST_P(BrainReplyTest, AnswersAndKeepsTheRefusedPosition) {
    const auto& c = GetParam();
    BrainProtocol brain({});
    send(brain, c.setup);
    const Position before = brain.position();
    const Lines got = send(brain, c.command);
    expectReplies(got, c.expected);
    bool refusedOrSilent = true;
    for (const auto& line : c.expected) {
        refusedOrSilent = refusedOrSilent && (line == "ERROR" || line == "UNKNOWN");
    }
    if (refusedOrSilent) {
        EXPECT_EQ(brain.position(), before);
    }
    EXPECT_FALSE(brain.ended());
}

const Lines aStone = started({"BEGIN"});
const Lines middle = started(boardCommand(middleGame));

INSTANTIATE_TEST_SUITE_P(
    Commands, BrainReplyTest,
    ::testing::Values(
        ReplyCase{"StartFifteen", {}, {"START 15"}, {"OK"}},
        ReplyCase{"StartTwenty", {}, {"START 20"}, {"ERROR"}},
        ReplyCase{"StartTwentyKeepsTheGame", aStone, {"START 20"}, {"ERROR"}},
        ReplyCase{"StartWithoutSize", {}, {"START"}, {"ERROR"}},
        ReplyCase{"StartWithText", {}, {"START fifteen"}, {"ERROR"}},
        ReplyCase{"RectStartSquare", {}, {"RECTSTART 15,15"}, {"OK"}},
        ReplyCase{"RectStartOther", {}, {"RECTSTART 20,15"}, {"ERROR"}},
        ReplyCase{"BeginOpensOnTheCentre", {}, {"START 15", "BEGIN"}, {"OK", "7,7"}},
        ReplyCase{"CrLfLineEnds", {}, {"START 15\r", "BEGIN\r"}, {"OK", "7,7"}},
        ReplyCase{"EmptyBoardOpensOnTheCentre", {"START 15"}, {"BOARD", "DONE"}, {"7,7"}},
        ReplyCase{"EmptyLinesAreIgnored", {"START 15"}, {"", "\r", "  "}, {}},
        ReplyCase{"InfoNeedsNoReply",
                  {"START 15"},
                  {"INFO timeout_turn 5000", "INFO timeout_match 180000", "INFO max_memory 0",
                   "INFO time_left 170000", "INFO game_type 1", "INFO rule 0",
                   "INFO folder /tmp/brain", "INFO evaluate 3,4", "INFO future_key 7"},
                  {}},
        ReplyCase{"InfoWithoutKey", {}, {"INFO"}, {"ERROR"}},
        ReplyCase{"InfoRuleNotANumber", {}, {"INFO rule renju"}, {"ERROR"}},
        ReplyCase{"UnknownCommand", {}, {"HELLO there"}, {"UNKNOWN"}},
        ReplyCase{"CommandsAreUpperCase", {}, {"start 15"}, {"UNKNOWN"}},
        ReplyCase{"AboutNamesTheBrain",
                  {},
                  {"ABOUT"},
                  {"name=\"Tarnwick\", version=\"3.5\", author=\"The Tarnwick developers\", "
                   "country=\"Unknown\", player=\"A\", depth=\"3\""}},
        ReplyCase{"BeginBeforeStart", {}, {"BEGIN"}, {"ERROR"}},
        ReplyCase{"TurnBeforeStart", {}, {"TURN 7,7"}, {"ERROR"}},
        ReplyCase{"TakebackBeforeStart", {}, {"TAKEBACK 7,7"}, {"ERROR"}},
        ReplyCase{"RestartBeforeStart", {}, {"RESTART"}, {"ERROR"}},
        ReplyCase{"BoardBeforeStart", {}, {"BOARD", "7,7,1", "DONE"}, {"ERROR"}},
        ReplyCase{"BeginOnAStone", aStone, {"BEGIN"}, {"ERROR"}},
        ReplyCase{"TurnWithoutCell", aStone, {"TURN"}, {"ERROR"}},
        ReplyCase{"TurnOneNumber", aStone, {"TURN 7"}, {"ERROR"}},
        ReplyCase{"TurnMissingRow", aStone, {"TURN 7,"}, {"ERROR"}},
        ReplyCase{"TurnLetters", aStone, {"TURN a,b"}, {"ERROR"}},
        ReplyCase{"TurnThreeNumbers", aStone, {"TURN 7,6,1"}, {"ERROR"}},
        ReplyCase{"TurnFraction", aStone, {"TURN 7.5,6"}, {"ERROR"}},
        ReplyCase{"TurnColumnOffTheBoard", aStone, {"TURN 15,0"}, {"ERROR"}},
        ReplyCase{"TurnRowOffTheBoard", aStone, {"TURN 0,15"}, {"ERROR"}},
        ReplyCase{"TurnNegative", aStone, {"TURN -1,3"}, {"ERROR"}},
        ReplyCase{"TurnHugeNumber", aStone, {"TURN 99999999999,3"}, {"ERROR"}},
        ReplyCase{"TurnOnTheBrainsStone", aStone, {"TURN 7,7"}, {"ERROR"}},
        ReplyCase{"TurnOnAStoneOfTheBoard", middle, {"TURN 8,8"}, {"ERROR"}},
        ReplyCase{"TakebackOfAnEmptyCell", aStone, {"TAKEBACK 3,3"}, {"ERROR"}},
        ReplyCase{"TakebackOffTheBoard", aStone, {"TAKEBACK 7,15"}, {"ERROR"}},
        ReplyCase{"TakebackMalformed", aStone, {"TAKEBACK seven"}, {"ERROR"}},
        // Board lines get no reply of their own; the first fault refuses the position at DONE.
        ReplyCase{"BoardCellTwice", middle, {"BOARD", "7,7,1", "7,7,2", "DONE"}, {"ERROR"}},
        ReplyCase{"BoardFieldFour", middle, {"BOARD", "7,7,4", "DONE"}, {"ERROR"}},
        ReplyCase{"BoardOffTheBoard", middle, {"BOARD", "15,7,1", "DONE"}, {"ERROR"}},
        ReplyCase{"BoardMalformedLine", middle, {"BOARD", "7,7", "8,8,2", "DONE"}, {"ERROR"}},
        ReplyCase{"BoardCommandLineInside", middle, {"BOARD", "TURN 3,3", "DONE"}, {"ERROR"}},
        ReplyCase{"BoardIgnoresFieldThree", {"START 15"}, {"BOARD", "3,3,3", "DONE"}, {"7,7"}},
        ReplyCase{"BoardWithFive",
                  {"START 15"},
                  boardCommand({{1, 1, 1},
                                {9, 9, -1},
                                {1, 2, 1},
                                {9, 10, -1},
                                {1, 3, 1},
                                {9, 11, -1},
                                {1, 4, 1},
                                {9, 12, -1},
                                {1, 5, 1},
                                {12, 12, -1}}),
                  {"ERROR"}},
        ReplyCase{"FullBoard", {"START 15"}, boardCommand(blockedBoardBut(0)), {"ERROR"}},
        ReplyCase{"RuleExactFive", middle, {"INFO rule 1", "TURN 3,3"}, {"ERROR"}},
        ReplyCase{"RuleRenju", middle, {"INFO rule 4", "TURN 3,3"}, {"ERROR"}},
        ReplyCase{"RuleCaro", middle, {"INFO rule 8", "TURN 3,3"}, {"ERROR"}},
        ReplyCase{"RuleExactFiveContinuous", middle, {"INFO rule 3", "TURN 3,3"}, {"ERROR"}},
        ReplyCase{"RuleRenjuRefusesBegin", {"START 15"}, {"INFO rule 4", "BEGIN"}, {"ERROR"}},
        ReplyCase{"RuleRenjuRefusesBoard",
                  {"START 15", "INFO rule 4"},
                  boardCommand(middleGame),
                  {"ERROR"}},
        ReplyCase{"RuleContinuousPlays", {"START 15"}, {"INFO rule 2", "BEGIN"}, {"7,7"}},
        ReplyCase{
            "RuleBackToFreestyle", {"START 15", "INFO rule 1"}, {"INFO rule 0", "BEGIN"}, {"7,7"}},
        ReplyCase{"TakebackLiftsTheStone", aStone, {"TAKEBACK 7,7", "BEGIN"}, {"OK", "7,7"}},
        ReplyCase{"RestartEmptiesTheBoard", middle, {"RESTART", "BEGIN"}, {"OK", "7,7"}},
        ReplyCase{"StartEmptiesTheBoard", middle, {"START 15", "BEGIN"}, {"OK", "7,7"}},
        ReplyCase{"PredictsNoWinOnTheFullBoard",
                  {"START 15"},
                  boardCommand(blockedBoardBut(3)),
                  {"MESSAGE no one win", "CELL"}},
        ReplyCase{"NotSureBeyondTheFullBoard",
                  {"START 15"},
                  boardCommand(blockedBoardBut(2)),
                  {"MESSAGE not sure", "CELL"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrainProtocolTest, EndStopsTheBrainWithoutReply) {
    BrainProtocol brain({});
    EXPECT_TRUE(send(brain, {"START 15", "END"}) == Lines{"OK"});
    EXPECT_TRUE(brain.ended());
}

TEST(BrainProtocolTest, EndInsideABoardStopsTheBrain) {
    BrainProtocol brain({});
    EXPECT_TRUE(send(brain, {"START 15", "BOARD", "7,7,1", "END"}) == Lines{"OK"});
    EXPECT_TRUE(brain.ended());
}

TEST(BrainProtocolTest, AboutNamesTheChosenPlayerAndDepth) {
    BrainProtocol brain({PlayerKind::bKnowsA, 2});
    const Lines about = send(brain, {"ABOUT"});
    ASSERT_EQ(about.size(), 1u);
    EXPECT_TRUE(startsWith(about[0], "name=\"Tarnwick\", version=\"3.5\"")) << about[0];
    EXPECT_NE(about[0].find("player=\"B-knows-A\", depth=\"2\""), std::string::npos) << about[0];
}

std::vector<Stone> withColoursSwapped(std::vector<Stone> stones) {
    for (auto& s : stones) s.c = -s.c;
    return stones;
}

// Our stones and the opponent's must land in the right colours: with the wrong ones the brain
// would block the four instead of completing it, or the other way round. The four is closed,
// so that only one cell completes or blocks it.
struct ThreatCase {
    const char* name;
    std::vector<Stone> stones;
    const char* prediction;
};

class BrainThreatTest : public ::testing::TestWithParam<ThreatCase> {};

TEST_P(BrainThreatTest, CompletesItsFourOrBlocksTheOpponents) {
    const auto& c = GetParam();
    BrainProtocol brain({});
    const Lines reply = send(brain, started(boardCommand(c.stones)));
    expectReplies(reply, {"OK", std::string("MESSAGE ") + c.prediction, "7,7"});
}

// One more black stone far away gives the move to white.
std::vector<Stone> whiteToMove(std::vector<Stone> stones) {
    stones.insert(stones.begin(), Stone{8, 1, black});
    return stones;
}

INSTANTIATE_TEST_SUITE_P(
    Colours, BrainThreatTest,
    ::testing::Values(
        ThreatCase{"BlackCompletesItsFour", blackClosedFour, "Black will win"},
        ThreatCase{"WhiteCompletesItsFour", whiteToMove(withColoursSwapped(blackClosedFour)),
                   "White will win"},
        ThreatCase{"WhiteBlocksTheBlackFour", whiteToMove(blackClosedFour), "not sure"},
        ThreatCase{"BlackBlocksTheWhiteFour", withColoursSwapped(blackClosedFour), "not sure"}),
    [](const auto& info) { return std::string(info.param.name); });

// The players' own choice stands, also where it is not the shortest win: with an open four the
// first cell in scan order whose search finds the win is played, here (1, 2) beside a corner.
TEST(BrainProtocolTest, KeepsThePlayersChoiceOfAForcedWin) {
    BrainProtocol brain({});
    expectReplies(send(brain, started(boardCommand(blackOpenFour))),
                  {"OK", "MESSAGE Black will win", "0,1"});
}

// The players' own choice for a position is the reply, and our stone joins the game in the
// colour to move.
TEST(BrainProtocolTest, PlaysThePlayersChoiceForEachKindAndDepth) {
    for (const PlayerKind kind :
         {PlayerKind::computerA, PlayerKind::computerB, PlayerKind::aKnowsB, PlayerKind::bKnowsA}) {
        for (const int depth : {1, 2, 3}) {
            Position expected = positionOf(middleGame);
            Search search(expected);
            const MoveChoice choice = chooseMove(search, expected, kind, depth);
            expected.addStone(choice.x, choice.y, white);
            ++expected.stepNum;

            BrainProtocol brain({kind, depth});
            const Lines reply = send(brain, started(boardCommand(middleGame)));
            ASSERT_EQ(reply.size(), 3u);
            EXPECT_EQ(reply[2], std::to_string(choice.x - 1) + "," + std::to_string(choice.y - 1))
                << playerName(kind) << " at depth " << depth;
            EXPECT_EQ(brain.position(), expected);
        }
    }
}

TEST(BrainProtocolTest, TurnPlacesTheOpponentsStoneThenOurs) {
    BrainProtocol brain({});
    const Lines reply = send(brain, {"START 15", "TURN 7,7"});
    ASSERT_EQ(reply.size(), 3u);
    Position expected = positionOf({{8, 8, black}});
    Search search(expected);
    const MoveChoice choice = chooseMove(search, expected, PlayerKind::computerA, 3);
    EXPECT_EQ(reply[2], std::to_string(choice.x - 1) + "," + std::to_string(choice.y - 1));
    EXPECT_EQ(brain.position().stepNum, 2);
    EXPECT_EQ(brain.position().stone(8, 8), black);
    EXPECT_EQ(brain.position().stone(choice.x, choice.y), white);
}

// The opponent's five ends the game: there is no move to make, and no stale cell is played.
TEST(BrainProtocolTest, TheOpponentsFiveIsAnsweredWithError) {
    BrainProtocol brain({});
    // Black to move against white's open four on row 8, columns 4..7.
    send(brain, started(boardCommand(withColoursSwapped(blackOpenFour))));
    const Position before = brain.position();
    const std::string openEnd = before.stone(3, 8) == 0 ? "2,7" : "7,7";
    expectReplies(send(brain, {"TURN " + openEnd}), {"ERROR"});
    EXPECT_EQ(brain.position(), before);
}

TEST(BrainPredictionTest, FollowsTheScoreThenTheFullBoard) {
    struct Case {
        Score score;
        int stones, depth;
        const char* text;
    };
    for (const auto& c : std::vector<Case>{{infScore, 10, 3, "Black will win"},
                                           {-infScore, 10, 3, "White will win"},
                                           {infScore, 222, 3, "Black will win"},
                                           {infScore - 1, 10, 3, "not sure"},
                                           {-infScore + 1, 10, 3, "not sure"},
                                           {0, 222, 3, "no one win"},
                                           {0, 223, 3, "not sure"},
                                           {0, 221, 3, "not sure"}}) {
        EXPECT_EQ(predictionText(c.score, c.stones, c.depth), c.text)
            << c.score << " with " << c.stones << " stones at depth " << c.depth;
    }
}

}  // namespace
}  // namespace tarnwick::brain
