#include <gtest/gtest.h>

#include "TournamentFixture.h"
#include "tournament/Pairings.h"

namespace tarnwick {
namespace {

using namespace testing;

// A seed whose first cycles are short games of every kind, which keeps these runs quick.
constexpr unsigned quickSeed = 53;

class TournamentRandom : public ::testing::Test {
protected:
    TournamentOptions options(int jobs = 1) const {
        TournamentOptions o;
        o.results = results;
        o.seed = quickSeed;
        o.jobs = jobs;
        return o;
    }

    TempFolder scratch;
    std::filesystem::path results = scratch.path() / "result.txt";
    TournamentGame t;
};

TEST_F(TournamentRandom, ZeroCyclesAppendOnlyTheFrame) {
    writeText(results, "kept\r\n");
    t.game.setFileName("earlier.txt");
    ASSERT_TRUE(runRandomTournament(t.game, 0, options()));
    ASSERT_TRUE(runRandomTournament(t.game, -4, options()));

    const auto lines = linesOf(results);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "kept");
    for (int block : {1, 6}) {
        const auto at = [&](int i) { return lines[block + i]; };
        EXPECT_TRUE(at(0).starts_with("earlier.txtstart Time: ")) << at(0);
        EXPECT_TRUE(isStartLine(at(0).substr(11))) << at(0);
        EXPECT_EQ(at(1), "earlier.txt" + std::string(pairingHeader));
        EXPECT_EQ(at(2), " 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ");
        EXPECT_TRUE(isEndLine(at(3).substr(11))) << at(3);
        EXPECT_TRUE(at(4).starts_with("earlier.txt")) << at(4);
        EXPECT_TRUE(isUsedTimeLine(at(4).substr(11))) << at(4);
    }
    EXPECT_TRUE(t.view.messages.empty());
}

TEST_F(TournamentRandom, OneCycleWritesSixLinesAndItsOpening) {
    TournamentOptions o = options();
    o.openingsDir = scratch.path() / "openings";
    ASSERT_TRUE(runRandomTournament(t.game, 1, o));

    const auto lines = linesOf(results);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(isStartLine(lines[0])) << lines[0];
    EXPECT_EQ(lines[1], pairingHeader);
    ASSERT_TRUE(isCycleLine(lines[2])) << lines[2];
    EXPECT_TRUE(isEndLine(lines[4])) << lines[4];
    EXPECT_TRUE(isUsedTimeLine(lines[5])) << lines[5];

    std::string counts;
    const auto entries = entriesOf(lines[2]);
    for (int p = 0; p < pairingCount; ++p) {
        EXPECT_GE(entries[p].second, 9);
        EXPECT_LE(entries[p].second, 225);
        counts += (p > 0 ? "," : "") + printFormat(entries[p].first == 'A' ? 1 : 0);
    }
    EXPECT_EQ(lines[3], counts);

    // The game is left as pairing 14 set it.
    const GameState& state = t.game.state();
    EXPECT_EQ(state.depthA, 3);
    EXPECT_EQ(state.depthB, 3);
    EXPECT_EQ(state.blackSide, PlayerKind::bKnowsA);
    EXPECT_EQ(state.whiteSide, PlayerKind::computerA);
    EXPECT_TRUE(state.twoUsers);
    EXPECT_EQ(state.stepNum(), entries.back().second);
    EXPECT_EQ(t.view.caption(Label::blackPlayer), "Computer B Know A 3");
    EXPECT_EQ(t.view.caption(Label::whitePlayer), "Computer A 3");

    // The saved opening replays the cycle as a suite position.
    const auto opening = *o.openingsDir / "cycle-1.txt";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(*o.openingsDir), {}), 1);
    const auto record = std::get<GameRecord>(readRecordFile(opening));
    ASSERT_EQ(record.moves.size(), 6u);
    EXPECT_EQ(record.moves[0], (RecordedMove{black, 8, 8}));
    const auto list = writeSuiteList(scratch.path() / "testsuit.txt", {opening.string()});
    TournamentOptions replay = options();
    replay.results = scratch.path() / "replay.txt";
    ASSERT_TRUE(runSuite(t.game, list, replay));
    EXPECT_EQ(linesOf(replay.results).at(2), opening.string() + lines[2]);
}

TEST_F(TournamentRandom, ASeedGivesTheSameFileForEveryJobCount) {
    ASSERT_TRUE(runRandomTournament(t.game, 2, options(1)));
    TournamentGame parallel;
    ProgressLog progress;
    TournamentOptions o = options(2);
    o.results = scratch.path() / "parallel.txt";
    o.observer = &progress;
    ASSERT_TRUE(runRandomTournament(parallel.game, 2, o));

    const auto lines = untimedLines(results);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(untimedLines(o.results), lines);
    EXPECT_NE(lines[1], lines[2]) << "the two cycles had the same opening";

    // The caller's game ends with the last game of the run.
    const GameState& serial = t.game.state();
    const GameState& shown = parallel.game.state();
    EXPECT_EQ(shown.position, serial.position);
    EXPECT_EQ(shown.history, serial.history);
    EXPECT_EQ(shown.gameResult, serial.gameResult);
    EXPECT_EQ(parallel.view.caption(Label::blackPlayer), "Computer B Know A 3");

    ASSERT_FALSE(progress.done.empty());
    EXPECT_EQ(progress.total, 28);
    EXPECT_EQ(progress.done.back(), 28);
    EXPECT_TRUE(std::is_sorted(progress.done.begin(), progress.done.end()));
}

TEST_F(TournamentRandom, AStopEndsTheCurrentCycleAndWritesTheEnd) {
    ProgressLog progress(1);
    TournamentOptions o = options();
    o.observer = &progress;
    ASSERT_TRUE(runRandomTournament(t.game, 3, o));

    const auto lines = linesOf(results);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(isCycleLine(lines[2])) << lines[2];
    EXPECT_TRUE(isUsedTimeLine(lines[5])) << lines[5];
    EXPECT_EQ(progress.done.back(), 14);
    EXPECT_EQ(progress.total, 42);
}

TEST_F(TournamentRandom, AStopWithSeveralJobsKeepsTheCycleOrder) {
    TournamentOptions o = options(3);
    ASSERT_TRUE(runRandomTournament(t.game, 3, o));
    const auto full = untimedLines(results);

    TournamentGame parallel;
    ProgressLog progress(1);
    o.jobs = 2;
    o.observer = &progress;
    o.results = scratch.path() / "stopped.txt";
    ASSERT_TRUE(runRandomTournament(parallel.game, 3, o));
    const auto lines = untimedLines(o.results);
    // The cycles under way when the stop came are finished, in order, and no more are begun
    // once a thread sees the stop.
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i], full[i]);
    EXPECT_TRUE(isCountsLine(lines.back())) << "no counts line: " << lines.back();
}

TEST_F(TournamentRandom, AResultsFileThatCannotBeWrittenStopsTheRun) {
    TournamentOptions o = options();
    o.results = scratch.path() / "no-such-folder" / "result.txt";
    EXPECT_FALSE(runRandomTournament(t.game, 5, o));
    ASSERT_EQ(t.view.messages.size(), 1u);
    EXPECT_NE(t.view.messages[0].text.find(o.results.string()), std::string::npos);
    EXPECT_EQ(t.game.state().stepNum(), 1) << "a game was played";
}

TEST_F(TournamentRandom, AnOpeningsFolderThatCannotBeUsedStopsBeforeAnyGame) {
    const struct {
        const char* name;
        std::filesystem::path folder;
        const char* says;
    } cases[] = {
        {"a file in its place", writeText(scratch.path() / "a-file", "x"), "cannot be made"},
        // Not even the superuser can make files there.
        {"a read-only file system", "/proc/self", "cannot be written"},
    };
    for (const auto& c : cases) {
        TournamentGame fresh;
        TournamentOptions o = options();
        o.openingsDir = c.folder;
        EXPECT_FALSE(runRandomTournament(fresh.game, 1, o)) << c.name;
        ASSERT_EQ(fresh.view.messages.size(), 1u) << c.name;
        EXPECT_NE(
            fresh.view.messages[0].text.find(c.folder.string() + " for the openings " + c.says),
            std::string::npos)
            << fresh.view.messages[0].text;
        EXPECT_FALSE(std::filesystem::exists(results)) << c.name;
        EXPECT_EQ(fresh.game.state().stepNum(), 1) << c.name << ": a game was played";
    }
}

}  // namespace
}  // namespace tarnwick
