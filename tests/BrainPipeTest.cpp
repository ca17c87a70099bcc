#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "board/Types.h"
#include "brain/LineSplitter.h"
#include "players/Player.h"
#include "records/GameRecord.h"
#include "support/TempFolder.h"

extern char** environ;

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using brain::maxLineLength;

// Generous: a sanitizer build searches several times slower.
constexpr auto replyTimeout = 60s;

// The brain executable with its standard input, output and error on pipes, as a manager runs
// it. Every read has a time limit, so a brain that hangs fails the test instead of stalling it.
class BrainProcess {
public:
    explicit BrainProcess(const std::vector<std::string>& options = {}) {
        // A write to a brain that has exited must fail, not end the test run.
        std::signal(SIGPIPE, SIG_IGN);
        std::array<int, 2> in{}, out{}, err{};
        if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0 ||
            pipe2(err.data(), O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        std::vector<std::string> arguments{TARNWICK_BRAIN};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, TARNWICK_BRAIN, &actions, nullptr, argv.data(), environ) != 0) {
            ADD_FAILURE() << "cannot start " << TARNWICK_BRAIN;
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        close(err[1]);
        input_ = in[1];
        output_ = out[0];
        errors_ = err[0];
    }

    ~BrainProcess() {
        closeInput();
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(output_);
        close(errors_);
    }

    BrainProcess(const BrainProcess&) = delete;
    BrainProcess& operator=(const BrainProcess&) = delete;

    // Sends one line with the managers' CR LF.
    void send(const std::string& line) { write(line + "\r\n"); }

    void write(const std::string& text) {
        ASSERT_EQ(::write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    void closeInput() {
        if (input_ >= 0) close(input_);
        input_ = -1;
    }

    // The next line of output without its line end; nothing at the end of the output or when
    // the time runs out.
    std::optional<std::string> readLine() {
        const auto deadline = std::chrono::steady_clock::now() + replyTimeout;
        while (true) {
            const auto end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{output_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                ADD_FAILURE() << "no reply within the time limit";
                return std::nullopt;
            }
            std::array<char, 4096> chunk{};
            const ssize_t n = read(output_, chunk.data(), chunk.size());
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk.data(), static_cast<std::size_t>(n));
        }
    }

    // The next line that is not a MESSAGE.
    std::string reply() {
        while (const auto line = readLine()) {
            if (line->rfind("MESSAGE ", 0) != 0) return *line;
        }
        return "(no reply)";
    }

    std::string ask(const std::string& line) {
        send(line);
        return reply();
    }

    // The exit status, once the brain has exited by itself within the time limit; -1 if not.
    int exitStatus() {
        const auto deadline = std::chrono::steady_clock::now() + replyTimeout;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            std::this_thread::sleep_for(10ms);
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // What the brain wrote on standard error; call it once the brain has exited.
    std::string errorText() {
        std::string text;
        std::array<char, 4096> chunk{};
        ssize_t n = 0;
        while ((n = read(errors_, chunk.data(), chunk.size())) > 0) {
            text.append(chunk.data(), static_cast<std::size_t>(n));
        }
        return text;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int errors_ = -1;
    std::string buffer_;
};

// A stone in the managers' coordinates (0-based), ours or the opponent's.
struct ProtocolStone {
    int x, y;
    bool ours;
};

std::string cellText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// The answer of `tarnwick-cli move` for a game record, as the brain writes it: "X,Y" 0-based.
std::string cliMove(const GameRecord& record, const std::string& player, int depth) {
    const testing::TempFolder folder;
    const std::string path = folder.write("game.txt", formatRecord(record));
    const std::string command = std::string("'") + TARNWICK_CLI + "' move '" + path +
                                "' --player " + player + " --depth " + std::to_string(depth);
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> chunk{};
        while (fgets(chunk.data(), chunk.size(), pipe)) out += chunk.data();
        pclose(pipe);
    }
    int x = 0, y = 0;
    long score = 0;
    if (std::sscanf(out.c_str(), "%d %d %ld", &x, &y, &score) != 3) return "cli said: " + out;
    return cellText(x - 1, y - 1);
}

// The record of the protocol's stones, in the colours the brain gives them: the side to move
// is ours.
GameRecord recordOf(const std::vector<ProtocolStone>& stones) {
    const int ours = sideToMove(static_cast<int>(stones.size()) + 1);
    GameRecord record;
    for (const auto& s : stones) record.moves.push_back({s.ours ? ours : -ours, s.x + 1, s.y + 1});
    return record;
}

// Plays the opponent's moves by TURN; each reply must be the command-line answer for the
// game so far, and it joins the game.
void playByTurn(BrainProcess& brain, const std::string& player, int depth, bool weBegin,
                const std::vector<std::array<int, 2>>& opponentMoves) {
    GameRecord game;
    auto play = [&game](int x, int y) {
        game.moves.push_back({sideToMove(static_cast<int>(game.moves.size()) + 1), x + 1, y + 1});
    };
    auto taken = [&game](int x, int y) {
        for (const auto& m : game.moves) {
            if (m.x == x + 1 && m.y == y + 1) return true;
        }
        return false;
    };
    if (weBegin) {
        ASSERT_EQ(brain.ask("BEGIN"), "7,7");
        play(7, 7);
    }
    for (const auto& [x, y] : opponentMoves) {
        if (taken(x, y)) continue;
        play(x, y);
        const std::string expected = cliMove(game, player, depth);
        const std::string got = brain.ask("TURN " + cellText(x, y));
        ASSERT_EQ(got, expected) << "after " << game.moves.size() << " stones";
        int ourX = 0, ourY = 0;
        ASSERT_EQ(std::sscanf(got.c_str(), "%d,%d", &ourX, &ourY), 2);
        play(ourX, ourY);
    }
}

const std::vector<std::array<int, 2>> opponentLine{{7, 7}, {8, 8},   {6, 8}, {9, 6},
                                                   {5, 5}, {10, 10}, {4, 9}};

TEST(BrainPipeTest, PlaysAShortGameByTurnAsTheCommandLineWould) {
    BrainProcess brain;
    ASSERT_EQ(brain.ask("START 15"), "OK");
    playByTurn(brain, "A", 3, false, opponentLine);
    brain.send("END");
    EXPECT_EQ(brain.exitStatus(), 0);
}

TEST(BrainPipeTest, OpensAGameWithBeginAsAKnowingPlayer) {
    BrainProcess brain({"--player", "A-knows-B", "--depth", "2"});
    ASSERT_EQ(brain.ask("START 15"), "OK");
    playByTurn(brain, "A-knows-B", 2, true, {{8, 8}, {6, 6}, {8, 6}, {5, 9}});
}

struct BoardCase {
    const char* player;
    int depth;
};

class BrainBoardPipeTest : public ::testing::TestWithParam<BoardCase> {};

// The board lines come in no particular order.
TEST_P(BrainBoardPipeTest, AnswersABoardAsTheCommandLineMove) {
    const auto [player, depth] = GetParam();
    const std::vector<ProtocolStone> stones{{7, 7, false}, {8, 8, true},  {6, 8, false},
                                            {8, 6, true},  {8, 7, false}, {6, 6, true},
                                            {5, 9, false}, {9, 9, true},  {6, 7, false}};
    BrainProcess brain({"--player", player, "--depth", std::to_string(depth)});
    ASSERT_EQ(brain.ask("START 15"), "OK");
    brain.send("BOARD");
    for (auto s = stones.rbegin(); s != stones.rend(); ++s) {
        brain.send(cellText(s->x, s->y) + (s->ours ? ",1" : ",2"));
    }
    EXPECT_EQ(brain.ask("DONE"), cliMove(recordOf(stones), player, depth));
}

INSTANTIATE_TEST_SUITE_P(Players, BrainBoardPipeTest,
                         ::testing::Values(BoardCase{"A", 3}, BoardCase{"B", 3},
                                           BoardCase{"A-knows-B", 3}, BoardCase{"B-knows-A", 3},
                                           BoardCase{"A", 1}, BoardCase{"B", 2}),
                         [](const auto& info) {
                             std::string name = info.param.player;
                             std::erase(name, '-');
                             return name + "Depth" + std::to_string(info.param.depth);
                         });

// Each faulty line is answered with one ERROR or UNKNOWN line, and the game goes on unchanged.
TEST(BrainPipeTest, RefusesBadLinesAndKeepsRunning) {
    BrainProcess brain;
    const std::vector<std::string> beforeStart{"BEGIN",   "TURN 7,7", "TAKEBACK 7,7",
                                               "RESTART", "START 20", "START"};
    for (const auto& line : beforeStart) {
        EXPECT_EQ(brain.ask(line).rfind("ERROR ", 0), 0u) << line;
    }
    ASSERT_EQ(brain.ask("START 15"), "OK");
    ASSERT_EQ(brain.ask("BEGIN"), "7,7");
    const std::vector<std::string> faulty{"TURN 7,7",     "TURN 15,3",      "TURN -1,0", "TURN 3",
                                          "TURN x,y",     "TURN 1,2,3",     "BEGIN",     "START 19",
                                          "TAKEBACK 1,1", "RECTSTART 20,20"};
    for (const auto& line : faulty) {
        EXPECT_EQ(brain.ask(line).rfind("ERROR ", 0), 0u) << line;
    }
    // INFO is never answered, even when it cannot be used: the next line is ABOUT's answer.
    brain.send("INFO");
    brain.send("INFO timeout_turn soon");
    EXPECT_EQ(brain.ask("ABOUT").rfind("name=", 0), 0u);
    EXPECT_EQ(brain.ask("HELLO 3,3").rfind("UNKNOWN ", 0), 0u);
    brain.send("BOARD");
    brain.send("7,7,1");
    brain.send("7,7,2");
    EXPECT_EQ(brain.ask("DONE").rfind("ERROR ", 0), 0u);
    // Still the game of one stone: the opponent's reply on the centre's neighbour is answered.
    const std::string expected = cliMove(recordOf({{7, 7, true}, {8, 7, false}}), "A", 3);
    EXPECT_EQ(brain.ask("TURN 8,7"), expected);
}

TEST(BrainPipeTest, AnUnplayableRuleRefusesTheNextMove) {
    BrainProcess brain;
    ASSERT_EQ(brain.ask("START 15"), "OK");
    // Continuous play (2) marks the stones of a five as blocked cells, which the players cannot
    // play around; an unreadable rule is no rule to play by.
    for (const char* rule : {"1", "2", "3", "4", "8", "renju"}) {
        brain.send(std::string("INFO rule ") + rule);
        EXPECT_EQ(brain.ask("BEGIN").rfind("ERROR ", 0), 0u) << "rule " << rule;
    }
    brain.send("INFO rule 0");
    EXPECT_EQ(brain.ask("BEGIN"), "7,7");
}

TEST(BrainPipeTest, TakebackAndRestartClearTheBoard) {
    BrainProcess brain;
    ASSERT_EQ(brain.ask("START 15"), "OK");
    ASSERT_EQ(brain.ask("BEGIN"), "7,7");
    EXPECT_EQ(brain.ask("TAKEBACK 7,7"), "OK");
    EXPECT_EQ(brain.ask("BEGIN"), "7,7");  // refused unless the board is empty again
    EXPECT_EQ(brain.ask("TURN 6,6"), cliMove(recordOf({{7, 7, true}, {6, 6, false}}), "A", 3));
    EXPECT_EQ(brain.ask("RESTART"), "OK");
    EXPECT_EQ(brain.ask("BEGIN"), "7,7");
}

TEST(BrainPipeTest, AcceptsLinesEndedByLineFeedAlone) {
    BrainProcess brain;
    brain.write("START 15\nBEGIN\n");
    EXPECT_EQ(brain.reply(), "OK");
    EXPECT_EQ(brain.reply(), "7,7");
}

TEST(BrainPipeTest, AboutNamesTheChosenPlayerAndDepth) {
    BrainProcess brain({"--player", "B-knows-A", "--depth", "2"});
    const std::string about = brain.ask("ABOUT");
    EXPECT_EQ(about.rfind("name=\"Tarnwick\", version=\"3.5\", author=", 0), 0u) << about;
    EXPECT_NE(about.find("player=\"B-knows-A\", depth=\"2\""), std::string::npos) << about;
}

TEST(BrainPipeTest, EndExitsAtOnceWithStatusZero) {
    BrainProcess brain;
    ASSERT_EQ(brain.ask("START 15"), "OK");
    brain.send("END");
    EXPECT_EQ(brain.exitStatus(), 0);
    EXPECT_EQ(brain.readLine(), std::nullopt);
}

TEST(BrainPipeTest, TheEndOfInputExitsWithStatusZero) {
    BrainProcess brain;
    brain.send("START 15");
    brain.write("BOARD\r\n7,7,1");  // cut off in the middle of a board
    brain.closeInput();
    EXPECT_EQ(brain.readLine(), "OK");
    EXPECT_EQ(brain.exitStatus(), 0);
}

bool isPrintableAscii(const std::string& line) {
    return std::ranges::all_of(line, [](char c) { return c >= 0x20 && c < 0x7F; });
}

struct StreamCase {
    const char* name;
    std::string input;
    std::vector<std::string> replies;  // the start of each line that comes back, in order
};

class BrainStreamPipeTest : public ::testing::TestWithParam<StreamCase> {};

// Input as managers and fuzzers have sent it: each command gets its one answer, every answer
// is a line of printable ASCII, and the brain goes on to the next command.
TEST_P(BrainStreamPipeTest, AnswersEachCommandOnceInPrintableLines) {
    const auto& c = GetParam();
    BrainProcess brain;
    brain.write(c.input);
    for (const auto& expected : c.replies) {
        const auto line = brain.readLine();
        ASSERT_TRUE(line) << "waiting for " << expected;
        EXPECT_EQ(line->rfind(expected, 0), 0u) << *line << "\nwanted " << expected;
        EXPECT_TRUE(isPrintableAscii(*line)) << ::testing::PrintToString(*line);
    }
    EXPECT_EQ(brain.ask("ABOUT").rfind("name=", 0), 0u);
    brain.send("END");
    EXPECT_EQ(brain.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, BrainStreamPipeTest,
    ::testing::Values(
        StreamCase{"BlockedCellInContinuousPlay",
                   "START 15\nINFO rule 2\nBOARD\n7,7,3\nDONE\n",
                   {"OK", "ERROR "}},
        StreamCase{"BlockedCell", "START 15\nBOARD\n7,7,3\nDONE\n", {"OK", "ERROR "}},
        StreamCase{"Swap2Board",
                   "START 15\nSWAP2BOARD\n7,7\n8,8\n9,9\nDONE\nBEGIN\n",
                   {"OK", "UNKNOWN ", "7,7"}},
        StreamCase{
            "InfoWithoutUse", "START 15\nINFO rule abc\nINFO\nINFO rule 0\nBEGIN\n", {"OK", "7,7"}},
        StreamCase{"CrLineEnds", "START 15\rBEGIN\r", {"OK", "7,7"}},
        StreamCase{
            "CrInsideACommand", "START 15\r\nTURN 1\rOK,2\r\n", {"OK", "ERROR ", "UNKNOWN "}},
        StreamCase{"BinaryBytes",
                   std::string("\0\xff\x1b[2J\xc3\xa9\r\nTURN \x01,\x80\r\n", 20),
                   {"UNKNOWN ", "ERROR "}},
        StreamCase{"OverlongLine",
                   "START 15\r\n" + std::string(maxLineLength + 1, 'x') + "\r\nBEGIN\r\n",
                   {"OK", "ERROR ", "7,7"}},
        StreamCase{"OverlongBoardLine",
                   "START 15\r\nBOARD\r\n" + std::string(maxLineLength + 1, '7') +
                       "\r\n7,7,1\r\nDONE\r\nBEGIN\r\n",
                   {"OK", "ERROR ", "7,7"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A line that never ends is refused while it still runs, and the brain reads on.
TEST(BrainPipeTest, RefusesAnEndlessLineWhileItRuns) {
    BrainProcess brain;
    ASSERT_EQ(brain.ask("START 15"), "OK");
    for (int i = 0; i < 3; ++i) brain.write(std::string(maxLineLength, 'y'));
    const std::string refusal = brain.reply();
    EXPECT_EQ(refusal.rfind("ERROR ", 0), 0u) << refusal;
    brain.write("\r\n");
    EXPECT_EQ(brain.ask("BEGIN"), "7,7");
    brain.write(std::string(2 * maxLineLength, 'y'));
    EXPECT_EQ(brain.reply().rfind("ERROR ", 0), 0u);
    brain.closeInput();
    EXPECT_EQ(brain.exitStatus(), 0);
}

// Black to move with stones spread over the board: a search to the deepest depth would take
// hours, so every move of these tests is cut short.
const std::vector<ProtocolStone> spreadOut{
    {2, 2, true}, {11, 3, false}, {4, 10, true}, {12, 12, false}, {7, 7, true},  {1, 8, false},
    {9, 1, true}, {6, 13, false}, {13, 6, true}, {3, 5, false},   {10, 9, true}, {5, 3, false}};

void sendBoard(BrainProcess& brain, const std::vector<ProtocolStone>& stones) {
    brain.send("BOARD");
    for (const auto& s : stones) brain.send(cellText(s.x, s.y) + (s.ours ? ",1" : ",2"));
    brain.send("DONE");
}

// A move and the depth that its search message names.
struct SearchedMove {
    std::string move;
    int depth = 0;
};

SearchedMove readSearchedMove(BrainProcess& brain) {
    SearchedMove answer;
    while (const auto line = brain.readLine()) {
        if (std::sscanf(line->c_str(), "MESSAGE depth %d of", &answer.depth) == 1) continue;
        if (line->rfind("MESSAGE ", 0) == 0) continue;
        answer.move = *line;
        break;
    }
    return answer;
}

using Clock = std::chrono::steady_clock;

// END while the brain thinks ends it at once, and no move is written.
TEST(BrainPipeTest, EndDuringASearchExitsAtOnce) {
    BrainProcess brain({"--depth", std::to_string(maxSearchDepth)});
    ASSERT_EQ(brain.ask("START 15"), "OK");
    sendBoard(brain, spreadOut);
    std::this_thread::sleep_for(300ms);
    const auto sent = Clock::now();
    brain.send("END");
    EXPECT_EQ(brain.exitStatus(), 0);
    EXPECT_LT(Clock::now() - sent, 5s);
    while (const auto line = brain.readLine()) {
        EXPECT_EQ(line->rfind("MESSAGE ", 0), 0u) << *line;
    }
}

// A stop request while the brain thinks is answered at once with the move of the deepest
// depth that ended, the command-line move at that depth. Under a time limit (an hour, as an
// analysis board gives) the brain deepens, and depth 2 takes milliseconds; without one it
// searches the deepest depth alone, and depth 1 is the move to fall back on.
TEST(BrainPipeTest, StopRequestAnswersWithTheDeepestEndedDepth) {
    for (const bool limited : {true, false}) {
        BrainProcess brain({"--depth", std::to_string(maxSearchDepth)});
        ASSERT_EQ(brain.ask("START 15"), "OK");
        if (limited) brain.send("INFO timeout_turn 3600000");
        sendBoard(brain, spreadOut);
        std::this_thread::sleep_for(300ms);
        const auto sent = Clock::now();
        brain.send("YXSTOP");
        const SearchedMove answer = readSearchedMove(brain);
        EXPECT_LT(Clock::now() - sent, 5s);
        if (limited) {
            EXPECT_GE(answer.depth, 2);
        } else {
            EXPECT_EQ(answer.depth, 1);
        }
        EXPECT_LT(answer.depth, maxSearchDepth);
        EXPECT_EQ(answer.move, cliMove(recordOf(spreadOut), "A", answer.depth));
        // A stop request that comes after the move has nothing to stop and gets no answer.
        brain.send("YXSTOP");
        EXPECT_EQ(brain.ask("ABOUT").rfind("name=", 0), 0u);
    }
}

struct LimitCase {
    const char* name;
    std::vector<std::string> limits;  // INFO lines
    std::chrono::milliseconds answerWithin;
};

class BrainTimeLimitPipeTest : public ::testing::TestWithParam<LimitCase> {};

// Under a time limit the brain answers in time, with the command-line move of the deepest depth
// that it completed, and then plays on in the same way.
TEST_P(BrainTimeLimitPipeTest, AnswersInTimeWithACompletedDepthsMove) {
    const auto& c = GetParam();
    for (const char* player : {"A", "B-knows-A"}) {
        BrainProcess brain({"--player", player, "--depth", std::to_string(maxSearchDepth)});
        ASSERT_EQ(brain.ask("START 15"), "OK");
        for (const auto& line : c.limits) brain.send(line);
        std::vector<ProtocolStone> stones = spreadOut;
        for (const bool byBoard : {true, false}) {
            const auto sent = Clock::now();
            if (byBoard) {
                sendBoard(brain, stones);
            } else {
                stones.push_back({0, 0, false});
                brain.send("TURN 0,0");
            }
            const SearchedMove answer = readSearchedMove(brain);
            EXPECT_LT(Clock::now() - sent, c.answerWithin) << player;
            ASSERT_GE(answer.depth, 1) << player;
            EXPECT_LT(answer.depth, maxSearchDepth) << player;
            EXPECT_EQ(answer.move, cliMove(recordOf(stones), player, answer.depth)) << player;
            int ourX = -1, ourY = -1;
            ASSERT_EQ(std::sscanf(answer.move.c_str(), "%d,%d", &ourX, &ourY), 2);
            stones.push_back({ourX, ourY, true});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BrainTimeLimitPipeTest,
    ::testing::Values(
        LimitCase{"TurnLimit", {"INFO timeout_turn 1500"}, 1500ms},
        LimitCase{"TurnLimitWithoutMatchLimit",
                  {"INFO timeout_turn 1500", "INFO timeout_match 0", "INFO time_left 2147483647"},
                  1500ms},
        // "At once": far sooner than the search to the deepest depth.
        LimitCase{"NoTurnTime", {"INFO timeout_turn 0"}, 1000ms},
        LimitCase{"MatchTimeNearlyGone",
                  {"INFO timeout_turn 30000", "INFO timeout_match 180000", "INFO time_left 40"},
                  1000ms}),
    [](const auto& info) { return std::string(info.param.name); });

struct OptionCase {
    std::vector<std::string> options;
    const char* expectedInMessage;
};

class BrainOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(BrainOptionTest, RefusesWithStatusTwo) {
    BrainProcess brain(GetParam().options);
    brain.closeInput();
    EXPECT_EQ(brain.exitStatus(), 2);
    EXPECT_NE(brain.errorText().find(GetParam().expectedInMessage), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    BadOptions, BrainOptionTest,
    ::testing::Values(OptionCase{{"--depth", "0"}, "--depth"},
                      OptionCase{{"--depth", std::to_string(maxSearchDepth + 1)}, "--depth"},
                      OptionCase{{"--depth", "-1"}, "--depth"},
                      OptionCase{{"--depth", "three"}, "--depth"},
                      OptionCase{{"--player", "C"}, "unknown player \"C\""},
                      OptionCase{{"--player", "user"}, "unknown player"},
                      OptionCase{{"--colour", "black"}, "--colour"}));

}  // namespace
}  // namespace tarnwick
