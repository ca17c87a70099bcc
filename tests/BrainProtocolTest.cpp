#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "board/Rules.h"
#include "brain/BrainProtocol.h"
#include "brain/ProtocolFields.h"
#include "players/Player.h"
#include "players/Prediction.h"
#include "support/Stones.h"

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
// "CELL" for any cell of the board, "SEARCHED" for the message of what the search did; every
// other expected line is matched exactly.
bool matches(const std::string& got, const std::string& want) {
    if (want == "ERROR" || want == "UNKNOWN") {
        return startsWith(got, want + " ") && got.size() > want.size() + 1;
    }
    if (want == "CELL") return isCell(got);
    if (want == "SEARCHED") return startsWith(got, "MESSAGE depth ");
    return got == want;
}

void expectReplies(const Lines& got, const Lines& want) {
    ASSERT_EQ(got.size(), want.size()) << ::testing::PrintToString(got);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_TRUE(matches(got[i], want[i])) << "line " << i << ": " << got[i];
    }
}

using testing::Stone;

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
        // INFO never answers, whatever it holds: the reply would be read as the next answer.
        ReplyCase{"InfoWithoutKey", {}, {"INFO"}, {}},
        ReplyCase{"InfoUnreadableValues",
                  {"START 15"},
                  {"INFO rule renju", "INFO rule", "INFO timeout_turn soon", "INFO time_left",
                   "INFO timeout_match 3 min", "INFO time_left 99999999999"},
                  {}},
        ReplyCase{"InfoRuleNotANumberRefusesTheMoves",
                  {"START 15"},
                  {"INFO rule renju", "BEGIN"},
                  {"ERROR"}},
        ReplyCase{"InfoRuleReadAgainPlays",
                  {"START 15", "INFO rule renju"},
                  {"INFO rule 0", "BEGIN"},
                  {"7,7"}},
        ReplyCase{"StopRequestWithoutSearch", aStone, {"YXSTOP"}, {}},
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
        // A blocked cell (3) is never free, and the players cannot play around it.
        ReplyCase{"BoardRefusesABlockedCell", middle, {"BOARD", "3,3,3", "DONE"}, {"ERROR"}},
        ReplyCase{"BoardRefusesABlockedCellAmongStones",
                  middle,
                  {"BOARD", "7,7,1", "3,3,3", "8,8,2", "DONE"},
                  {"ERROR"}},
        // Block commands that are not played here get one answer; their lines are skipped.
        ReplyCase{
            "UnsupportedBlock", middle, {"SWAP2BOARD", "7,7", "8,8", "9,9", "DONE"}, {"UNKNOWN"}},
        ReplyCase{"UnsupportedBlockWithBoardLines",
                  middle,
                  {"YXBOARD", "7,7,1", "", "8,8,2", "DONE"},
                  {"UNKNOWN"}},
        ReplyCase{"UnsupportedBlockThenCommands",
                  {"START 15"},
                  {"SWAP2BOARD", "DONE", "BEGIN"},
                  {"UNKNOWN", "7,7"}},
        ReplyCase{"UnsupportedBlockBeforeStart", {}, {"SWAP2BOARD", "7,7", "DONE"}, {"UNKNOWN"}},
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
        ReplyCase{"RuleContinuous", {"START 15"}, {"INFO rule 2", "BEGIN"}, {"ERROR"}},
        ReplyCase{"RuleContinuousRefusesTurn", middle, {"INFO rule 2", "TURN 3,3"}, {"ERROR"}},
        ReplyCase{
            "RuleBackToFreestyle", {"START 15", "INFO rule 1"}, {"INFO rule 0", "BEGIN"}, {"7,7"}},
        ReplyCase{"TakebackLiftsTheStone", aStone, {"TAKEBACK 7,7", "BEGIN"}, {"OK", "7,7"}},
        ReplyCase{"RestartEmptiesTheBoard", middle, {"RESTART", "BEGIN"}, {"OK", "7,7"}},
        ReplyCase{"StartEmptiesTheBoard", middle, {"START 15", "BEGIN"}, {"OK", "7,7"}},
        ReplyCase{"PredictsNoWinOnTheFullBoard",
                  {"START 15"},
                  boardCommand(blockedBoardBut(3)),
                  {"MESSAGE no one win", "SEARCHED", "CELL"}},
        ReplyCase{"NotSureBeyondTheFullBoard",
                  {"START 15"},
                  boardCommand(blockedBoardBut(2)),
                  {"MESSAGE not sure", "SEARCHED", "CELL"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrainProtocolTest, EndStopsTheBrainWithoutReply) {
    BrainProtocol brain({});
    EXPECT_TRUE(send(brain, {"START 15", "END"}) == Lines{"OK"});
    EXPECT_TRUE(brain.ended());
}

TEST(BrainProtocolTest, EndInsideABlockStopsTheBrain) {
    for (const char* block : {"BOARD", "SWAP2BOARD"}) {
        BrainProtocol brain({});
        EXPECT_TRUE(send(brain, {"START 15", block, "7,7,1", "END"}) == Lines{"OK"}) << block;
        EXPECT_TRUE(brain.ended()) << block;
    }
}

bool isPrintableAscii(const std::string& line) {
    return std::ranges::all_of(line, [](char c) { return c >= 0x20 && c < 0x7F; });
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result.append(text);
    return result;
}

TEST(BrainQuotingTest, EscapesWhatIsNotPrintableAndCutsLongText) {
    struct Case {
        std::string text;
        std::string inQuotes;  // what stands between the quotes
        bool cut;              // the text goes on past them
    };
    for (const auto& c : std::vector<Case>{
             {"7,x", "7,x", false},
             {"say \"hi\" \\ bye", "say \\\"hi\\\" \\\\ bye", false},
             {std::string("a\0b\r\n\t\x1b\x7f", 8), "a\\x00b\\x0D\\x0A\\x09\\x1B\\x7F", false},
             {"\xff\xfe caf\xc3\xa9", "\\xFF\\xFE caf\\xC3\\xA9", false},
             {repeated("a", 32), repeated("a", 32), false},
             {repeated("a", 33), repeated("a", 32), true},
             {repeated("\x01", 5000), repeated("\\x01", 32), true}}) {
        const std::string expected = '"' + c.inQuotes + '"' + (c.cut ? "..." : "");
        EXPECT_EQ(brain::quoted(c.text), expected);
    }
}

// A reply holds no line end, control byte or byte past ASCII, whatever the manager sent, and
// quotes little of it: a manager reads replies as lines of text.
TEST(BrainQuotingTest, RepliesToHostileLinesArePrintableAndShort) {
    const std::string binary("\0\xff\x01\r\n\x1b[2J\xc3\xa9", 11);
    const std::vector<Lines> inputs{
        {"TURN 1\rOK,2"},
        {binary},
        {"HELLO" + binary},
        {"START 15", "TURN " + binary},
        {"START 15", "BEGIN", "TAKEBACK \x7f,\x7f"},
        {"START 15", "BOARD", "7,7," + binary, "DONE"},
        {"START 15", "BOARD", binary + ",1,1", "DONE"},
        {"START " + std::string(100000, '9')},
        {std::string(100000, '\x80')},
        {"SWAP2BOARD\r" + binary, "DONE"},
    };
    for (const auto& input : inputs) {
        BrainProtocol brain({});
        const Lines replies = send(brain, input);
        EXPECT_FALSE(replies.empty()) << ::testing::PrintToString(input);
        for (const auto& reply : replies) {
            EXPECT_TRUE(isPrintableAscii(reply)) << ::testing::PrintToString(reply);
            EXPECT_LT(reply.size(), 200u) << ::testing::PrintToString(reply);
        }
    }
}

// A line too long to read is refused once; a block that holds one is answered by that
// refusal and by nothing at its DONE, so the manager reads one answer per command.
TEST(BrainProtocolTest, RefusesAnOverlongLineOnceAndGoesOn) {
    BrainProtocol brain({});
    expectReplies(send(brain, {"START 15"}), {"OK"});
    expectReplies(brain.refuseOverlongLine(), {"ERROR"});
    expectReplies(send(brain, {"BEGIN"}), {"7,7"});
    const Position before = brain.position();
    for (const char* block : {"BOARD", "SWAP2BOARD"}) {
        expectReplies(send(brain, {block, "7,7,1"}), {});
        expectReplies(brain.refuseOverlongLine(), {"ERROR"});
        expectReplies(brain.refuseOverlongLine(), {});
        expectReplies(send(brain, {"8,8,2", "DONE"}), {});
        EXPECT_EQ(brain.position(), before) << block;
    }
    expectReplies(send(brain, {"TURN 6,6"}), {"MESSAGE not sure", "SEARCHED", "CELL"});
}

// The message of what the search did: the depth reached of the deepest allowed, the score of
// that depth's search and the nodes of the searches: the fixed-depth search alone without time
// limits, every depth from 1 under them.
TEST(BrainProtocolTest, SaysWhatTheSearchDid) {
    for (const PlayerKind kind : {PlayerKind::computerB, PlayerKind::aKnowsB}) {
        for (const bool limited : {false, true}) {
            const int depth = 3;
            std::uint64_t nodes = 0;
            MoveChoice choice;
            for (int d = limited ? 1 : depth; d <= depth; ++d) {
                Position pos = testing::place(middleGame);
                Search search(pos);
                choice = chooseMove(search, pos, kind, d);
                nodes += search.nodes;
            }
            BrainProtocol brain({kind, depth});
            send(brain, {"START 15"});
            if (limited) send(brain, {"INFO timeout_turn 600000"});
            const Lines reply = send(brain, boardCommand(middleGame));
            ASSERT_EQ(reply.size(), 3u);
            const std::string expected = "MESSAGE depth 3 of 3, score " +
                                         std::to_string(choice.score) + ", " +
                                         std::to_string(nodes) + " nodes, ";
            EXPECT_TRUE(startsWith(reply[1], expected)) << reply[1] << "\nwanted " << expected;
            EXPECT_TRUE(reply[1].ends_with(" ms")) << reply[1];
        }
    }
}

// Told to answer at once, by a stop request before the search or by a turn without time,
// the brain plays the move of the search at depth 1.
TEST(BrainProtocolTest, AnswersAtOnceWithTheMoveOfDepthOne) {
    Position pos = testing::place(middleGame);
    Search search(pos);
    const MoveChoice choice = chooseMove(search, pos, PlayerKind::computerA, 1);
    const std::string cell = std::to_string(choice.x - 1) + "," + std::to_string(choice.y - 1);
    for (const bool byTime : {false, true}) {
        BrainProtocol brain({PlayerKind::computerA, maxSearchDepth});
        send(brain, {"START 15"});
        if (byTime) {
            send(brain, {"INFO timeout_turn 0"});
        } else {
            brain.stopFlag() = true;
        }
        const Lines reply = send(brain, boardCommand(middleGame));
        ASSERT_EQ(reply.size(), 3u);
        EXPECT_TRUE(startsWith(reply[1], "MESSAGE depth 1 of " + std::to_string(maxSearchDepth)))
            << reply[1];
        EXPECT_EQ(reply[2], cell);
        // The stop request was for that move only: the next one is searched in full.
        if (!byTime) {
            EXPECT_FALSE(brain.stopFlag());
        }
    }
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
    expectReplies(reply, {"OK", std::string("MESSAGE ") + c.prediction, "SEARCHED", "7,7"});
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
                  {"OK", "MESSAGE Black will win", "SEARCHED", "0,1"});
}

// The players' own choice for a position is the reply, and our stone joins the game in the
// colour to move.
TEST(BrainProtocolTest, PlaysThePlayersChoiceForEachKindAndDepth) {
    for (const PlayerKind kind :
         {PlayerKind::computerA, PlayerKind::computerB, PlayerKind::aKnowsB, PlayerKind::bKnowsA}) {
        for (const int depth : {1, 2, 3}) {
            Position expected = testing::place(middleGame);
            Search search(expected);
            const MoveChoice choice = chooseMove(search, expected, kind, depth);
            expected.addStone(choice.x, choice.y, white);
            ++expected.stepNum;

            BrainProtocol brain({kind, depth});
            const Lines reply = send(brain, started(boardCommand(middleGame)));
            ASSERT_EQ(reply.size(), 4u);
            EXPECT_EQ(reply[3], std::to_string(choice.x - 1) + "," + std::to_string(choice.y - 1))
                << playerName(kind) << " at depth " << depth;
            EXPECT_EQ(brain.position(), expected);
        }
    }
}

TEST(BrainProtocolTest, TurnPlacesTheOpponentsStoneThenOurs) {
    BrainProtocol brain({});
    const Lines reply = send(brain, {"START 15", "TURN 7,7"});
    ASSERT_EQ(reply.size(), 4u);
    Position expected = testing::place({{8, 8, black}});
    Search search(expected);
    const MoveChoice choice = chooseMove(search, expected, PlayerKind::computerA, 3);
    EXPECT_EQ(reply[3], std::to_string(choice.x - 1) + "," + std::to_string(choice.y - 1));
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
