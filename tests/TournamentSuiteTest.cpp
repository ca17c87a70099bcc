#include <gtest/gtest.h>

#include <sstream>

#include "TournamentFixture.h"
#include "tournament/Pairings.h"
#include "tournament/SuiteList.h"

namespace tarnwick {
namespace {

using namespace testing;

// A position's line when one colour scored all its games: the path and a blank, then for each
// pairing the letter of that colour's player and a stone count of that colour (odd for black),
// at least the given one.
void expectScoredBy(const std::string& line, const std::string& path, int colour, int from) {
    ASSERT_TRUE(line.starts_with(path + " ")) << line;
    std::istringstream entries(line.substr(path.size()));
    for (const Pairing& p : pairings) {
        char letter = '?';
        int stones = 0;
        ASSERT_TRUE(entries >> letter >> stones) << line;
        EXPECT_EQ(letter, playsForA(colour == black ? p.blackSide : p.whiteSide) ? 'A' : 'B')
            << p.name << ": " << line;
        EXPECT_EQ(sideToMove(stones), colour) << p.name << ": " << line;
        EXPECT_GE(stones, from) << p.name << ": " << line;
    }
    EXPECT_TRUE(line.ends_with(" ")) << line;
    std::string rest;
    EXPECT_FALSE(entries >> rest) << line;
}

class TournamentSuite : public ::testing::Test {
protected:
    TournamentOptions options(int jobs = 1) const {
        TournamentOptions o;
        o.results = results;
        o.jobs = jobs;
        return o;
    }
    std::string record(const std::string& name, const GameRecord& record) const {
        return writeRecord(scratch.path() / name, record).string();
    }
    std::filesystem::path list(const std::vector<std::string>& entries) const {
        return writeSuiteList(scratch.path() / "testsuit.txt", entries);
    }

    TempFolder scratch;
    std::filesystem::path results = scratch.path() / "result.txt";
    TournamentGame t;
};

TEST_F(TournamentSuite, NoPositionsGiveTheFrameWithTheEarlierFileName) {
    for (const char* count : {"0\r\n", "-2\r\nignored.txt\r\n"}) {
        std::filesystem::remove(results);
        t.game.setFileName("earlier.txt");
        ASSERT_TRUE(runSuite(t.game, writeText(scratch.path() / "list.txt", count), options()));
        const auto lines = linesOf(results);
        ASSERT_EQ(lines.size(), 5u) << count;
        EXPECT_TRUE(lines[0].starts_with("earlier.txt") && isStartLine(lines[0].substr(11)));
        EXPECT_EQ(lines[1], "earlier.txt" + std::string(pairingHeader));
        EXPECT_EQ(lines[2], " 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ");
        EXPECT_TRUE(lines[3].starts_with("earlier.txt") && isEndLine(lines[3].substr(11)));
        EXPECT_TRUE(lines[4].starts_with("earlier.txtUsed Time (second):  ")) << lines[4];
    }
}

TEST_F(TournamentSuite, EachPositionGetsALineBeginningWithItsPath) {
    const auto first = record("black.txt", blackToFinishFour());
    const auto second = record("white.txt", whiteToFinishFour());
    ASSERT_TRUE(runSuite(t.game, list({first, second}), options()));

    const auto lines = linesOf(results);
    ASSERT_EQ(lines.size(), 7u);
    expectScoredBy(lines[2], first, black, 9);
    // Nine stones: white moves first and wins in every pairing.
    expectScoredBy(lines[3], second, white, 10);
    EXPECT_EQ(lines[4], " 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 ");
    EXPECT_TRUE(lines[5].starts_with(second + "End Time: ")) << lines[5];
    EXPECT_TRUE(lines[6].starts_with(second + "Used Time (second): ")) << lines[6];

    const GameState& state = t.game.state();
    EXPECT_EQ(state.fileName, second);
    EXPECT_EQ(t.view.windowTitle, state.baseTitle + "      " + second);
    EXPECT_EQ(state.blackSide, PlayerKind::bKnowsA);
    EXPECT_EQ(state.whiteSide, PlayerKind::computerA);
    EXPECT_FALSE(state.twoUsers);
    EXPECT_TRUE(t.view.messages.empty());
}

TEST_F(TournamentSuite, ADrawIsScoredForWhite) {
    const auto drawn = record("drawn.txt", drawnBoard());
    ASSERT_TRUE(runSuite(t.game, list({drawn}), options()));
    expectScoredBy(linesOf(results).at(2), drawn, white, 222);
    EXPECT_EQ(t.game.state().gameResult, GameResult::drawn);
}

TEST_F(TournamentSuite, ARefusedPositionIsSkippedWithOneMessageAndALine) {
    const auto good = record("good.txt", blackToFinishFour());
    const auto wrongSize =
        writeText(scratch.path() / "size19.txt",
                  "Grid Size\r\n 19 \r\nPiece number\r\n 5 \r\nTotal Move\r\n 0 \r\n")
            .string();
    const auto missing = (scratch.path() / "missing.txt").string();
    GameRecord colourless = blackToFinishFour();
    colourless.moves[1].colour = 0;
    const auto noColour = record("colourless.txt", colourless);
    GameRecord five = blackToFinishFour();
    five.moves.push_back({black, 7, 3});
    const auto decided = record("decided.txt", five);
    ASSERT_TRUE(
        runSuite(t.game, list({good, wrongSize, missing, noColour, decided, good}), options()));

    const auto lines = linesOf(results);
    ASSERT_EQ(lines.size(), 11u);
    expectScoredBy(lines[2], good, black, 9);
    EXPECT_EQ(lines[3], wrongSize + " skipped: " + unsuitableBoardMessage);
    EXPECT_TRUE(lines[4].starts_with(missing + " skipped: ")) << lines[4];
    EXPECT_EQ(lines[5],
              noColour + " skipped: move 2 has colour 0; a stone is 1 (black) or -1 (white)");
    EXPECT_EQ(lines[6], decided + " skipped: the position already holds five in a row");
    expectScoredBy(lines[7], good, black, 9);
    EXPECT_EQ(lines[8], " 2 , 0 , 2 , 0 , 2 , 0 , 2 , 0 , 2 , 0 , 2 , 0 , 2 , 0 ");
    EXPECT_TRUE(lines[9].starts_with(good + "End Time: ")) << lines[9];

    ASSERT_EQ(t.view.messages.size(), 4u);
    const std::string refused[] = {wrongSize, missing, noColour, decided};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(t.view.messages[i].text.find(refused[i]), std::string::npos)
            << t.view.messages[i].text;
    }
}

TEST_F(TournamentSuite, APathWithAControlCharacterIsSkippedAndForgesNoLine) {
    const auto good = record("good.txt", blackToFinishFour());
    // A quoted path may hold line ends; written as it is, it would add a cycle line and a
    // counts line of its own making.
    const std::string forged = good + "\r\n " + repeated("A 9 ", 14) + "\r\n 9 ,";
    const std::string escaped = good + "\\r\\n " + repeated("A 9 ", 14) + "\\r\\n 9 ,";
    const auto suite =
        writeText(scratch.path() / "testsuit.txt",
                  "3\r\n\"" + forged + "\"\r\n\"tab\there.txt\"\r\n" + good + "\r\n");
    ASSERT_TRUE(runSuite(t.game, suite, options()));

    const auto lines = linesOf(results);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], escaped + " skipped: its path holds a control character");
    EXPECT_EQ(lines[3], "tab\\there.txt skipped: its path holds a control character");
    expectScoredBy(lines[4], good, black, 9);
    EXPECT_EQ(lines[5], " 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 ");
    ASSERT_EQ(t.view.messages.size(), 2u);
    EXPECT_EQ(t.view.messages[0].text,
              "The position " + escaped + " is skipped: its path holds a control character");
}

TEST_F(TournamentSuite, AListThatCannotBeUsedStopsBeforeAnything) {
    const auto good = record("good.txt", blackToFinishFour());
    const struct {
        const char* name;
        std::string text;  // empty: no list at all
        const char* says;
    } cases[] = {
        {"missing", "", "cannot be read"},
        {"short", "3\r\n" + good + "\r\n" + good + "\r\n", "names 3 positions but holds only 2"},
        {"no count", good + "\r\n", "number of positions"},
        {"too large", "1\r\n" + good + "\r\n" + std::string(maxSuiteListBytes, ' '),
         "is larger than 8 MiB"},
    };
    for (const auto& c : cases) {
        RecordingView view;
        Game game(view);
        const auto path = scratch.path() / (std::string(c.name) + ".txt");
        if (!c.text.empty()) writeText(path, c.text);
        EXPECT_FALSE(runSuite(game, path, options())) << c.name;
        ASSERT_EQ(view.messages.size(), 1u) << c.name;
        EXPECT_NE(view.messages[0].text.find(path.string()), std::string::npos) << c.name;
        EXPECT_NE(view.messages[0].text.find(c.says), std::string::npos) << view.messages[0].text;
        EXPECT_FALSE(std::filesystem::exists(results)) << c.name;
    }
}

TEST_F(TournamentSuite, EveryJobCountWritesTheSameFile) {
    const auto three = record("three.txt", blackOpenThree());
    const auto blackWins = record("blackWins.txt", blackToFinishFour());
    const auto whiteWins = record("whiteWins.txt", whiteToFinishFour());
    const auto drawn = record("drawn.txt", drawnBoard());
    const auto missing = (scratch.path() / "missing.txt").string();
    const auto suite =
        list({three, blackWins, missing, drawn, whiteWins, three, blackWins, drawn, missing});

    ASSERT_TRUE(runSuite(t.game, suite, options(1)));
    // One thread per core spreads the games of a position over several threads.
    for (int jobs : {3, 0}) {
        TournamentGame parallel;
        TournamentOptions o = options(jobs);
        o.results = scratch.path() / ("jobs-" + std::to_string(jobs) + ".txt");
        ASSERT_TRUE(runSuite(parallel.game, suite, o));
        EXPECT_EQ(untimedLines(o.results), untimedLines(results)) << jobs << " jobs";
        EXPECT_EQ(parallel.view.messages, t.view.messages);
        // The game shows the last game played and names the last position, a skipped one.
        EXPECT_EQ(parallel.game.state().fileName, missing);
        EXPECT_EQ(parallel.game.state().position, t.game.state().position);
        EXPECT_EQ(parallel.game.state().gameResult, GameResult::drawn);
    }
}

TEST_F(TournamentSuite, AStopEndsThePositionBeingPlayed) {
    const auto blackWins = record("blackWins.txt", blackToFinishFour());
    const auto whiteWins = record("whiteWins.txt", whiteToFinishFour());
    ProgressLog progress(1);
    TournamentOptions o = options();
    o.observer = &progress;
    ASSERT_TRUE(runSuite(t.game, list({blackWins, whiteWins, blackWins}), o));

    const auto lines = linesOf(results);
    ASSERT_EQ(lines.size(), 6u);
    expectScoredBy(lines[2], blackWins, black, 9);
    EXPECT_EQ(lines[3], " 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 , 1 , 0 ");
    EXPECT_TRUE(lines[4].starts_with(blackWins + "End Time: ")) << lines[4];
    EXPECT_EQ(progress.done,
              (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(progress.total, 42);
}

// Swaps the results file for a folder after the first game, keeping what it held.
class ResultsFileTakenAway : public TournamentObserver {
public:
    explicit ResultsFileTakenAway(std::filesystem::path results) : results_(std::move(results)) {}
    void progressed(long long gamesDone, long long) override {
        if (gamesDone != 1) return;
        std::filesystem::rename(results_, kept());
        std::filesystem::create_directory(results_);
    }
    bool stopRequested() override { return false; }
    std::filesystem::path kept() const { return results_.string() + ".kept"; }

private:
    std::filesystem::path results_;
};

TEST_F(TournamentSuite, AResultsFileThatCannotBeWrittenStopsTheRun) {
    const auto blackWins = record("blackWins.txt", blackToFinishFour());
    const auto suite = list({blackWins, blackWins, blackWins});
    TournamentOptions o = options();
    ResultsFileTakenAway takeAway(results);
    o.observer = &takeAway;
    EXPECT_FALSE(runSuite(t.game, suite, o));

    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_NE(t.view.messages[0].text.find(results.string()), std::string::npos);
    EXPECT_EQ(linesOf(takeAway.kept()).size(), 2u) << "the start lines were lost";
    // Nothing more was played once the line could not be written.
    EXPECT_EQ(t.game.state().fileName, blackWins);

    RecordingView view;
    Game game(view);
    o.observer = nullptr;
    o.results = scratch.path() / "no-such-folder" / "result.txt";
    EXPECT_FALSE(runSuite(game, suite, o));
    EXPECT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(game.state().fileName, "") << "a position was played";
}

}  // namespace
}  // namespace tarnwick
