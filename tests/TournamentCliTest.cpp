/*
 * Runs the command line program as a separate process in a scratch folder and judges it by its
 * exit status, its messages and the files it leaves. The tests cover saved openings and their
 * replay, bad arguments and paths, help, writes that fail part way, and an interrupt. Several
 * count lines in the results file: a tournament writes two start lines, one line for each finished
 * cycle and three end lines, so one cycle gives six. Runs append to that file, so a test that runs
 * twice must allow for the earlier lines or remove them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TournamentFixture.h"
#include "support/ScratchCli.h"
#include "tournament/Pairings.h"
#include "tournament/ResultLines.h"

namespace tarnwick {
namespace {

using namespace testing;

class TournamentCli : public ScratchCli {};

TEST_F(TournamentCli, TournamentSavesOpeningsThatTheSuiteReplays) {
    const auto run = cli("tournament --cycles 1 --seed 53 --jobs 2 --openings openings");
    ASSERT_EQ(run.status, 0) << run.err;
    // With a seed given there is nothing to announce, so the error stream stays empty.
    EXPECT_EQ(run.err, "");
    const auto lines = linesOf(in("result.txt"));
    ASSERT_EQ(lines.size(), 6u);
    ASSERT_TRUE(std::filesystem::exists(in("openings/cycle-1.txt")));

    // The replay names no list, so it reads testsuit.txt, the name written here.
    writeSuiteList(in("testsuit.txt"), {"openings/cycle-1.txt"});
    const auto replay = cli("testsuite --results replay.txt --jobs 1");
    ASSERT_EQ(replay.status, 0) << replay.err;
    // Index 2 is the first line after the two start lines. The suite puts the position's name
    // before the same results, and the match must hold although one run used two jobs and the
    // other one.
    EXPECT_EQ(linesOf(in("replay.txt")).at(2), "openings/cycle-1.txt" + lines[2]);
}

TEST_F(TournamentCli, WithoutASeedTheClockSeedIsShown) {
    const auto run = cli("tournament --cycles 0");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(matches(run.err, "tarnwick-cli: seed #\n")) << run.err;
    EXPECT_EQ(linesOf(in("result.txt")).size(), 5u);
}

// A missing position is a warning on the error stream, not a failure: the exit status stays 0 and
// the remaining position is still played.
TEST_F(TournamentCli, ASkippedPositionIsReportedButTheRunSucceeds) {
    writeRecord(in("black.txt"), blackToFinishFour());
    writeSuiteList(in("list.txt"), {"missing.txt", "black.txt"});
    const auto run = cli("testsuite list.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("tarnwick-cli: The position missing.txt is skipped"), std::string::npos)
        << run.err;
    EXPECT_EQ(linesOf(in("result.txt")).size(), 7u);
}

// Status 1 stands for a file or folder that cannot be used, status 2 for arguments that are
// missing or malformed.
TEST_F(TournamentCli, FailuresExitWithAMessage) {
    // The record serves twice: as the suite's position, so that the case with no-folder fails on
    // its results path and not on its list, and as an ordinary file standing where --openings
    // needs a folder.
    writeRecord(in("black.txt"), blackToFinishFour());
    writeSuiteList(in("testsuit.txt"), {"black.txt"});
    const struct {
        const char* arguments;
        int status;
        const char* says;
    } cases[] = {
        {"tournament --cycles 1 --results no-folder/r.txt", 1, "no-folder/r.txt cannot be written"},
        {"testsuite --results no-folder/r.txt", 1, "no-folder/r.txt cannot be written"},
        {"testsuite missing-list.txt", 1, "missing-list.txt cannot be read"},
        {"tournament --cycles 1 --openings black.txt", 1, "black.txt for the openings"},
        {"tournament", 2, "--cycles is required"},
        {"tournament --cycles 1 --jobs -1", 2, "--jobs"},
        {"testsuite --jobs many", 2, "--jobs"},
    };
    for (const auto& c : cases) {
        const auto run = cli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.arguments << ": " << run.err;
    }
}

// Help that was asked for is a success, so it goes to the standard output with status 0.
TEST_F(TournamentCli, HelpDescribesEachCommand) {
    for (const char* command : {"tournament", "testsuite"}) {
        const auto run = cli(std::string(command) + " --help");
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_NE(run.out.find("--results"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("--jobs"), std::string::npos) << run.out;
    }
}

TEST_F(TournamentCli, AResultsFileThatCannotGrowKeepsOnlyWholeLines) {
    writeText(in("no-positions.txt"), "0\r\n");
    const std::string earlier = repeated("an earlier line\r\n", 40);
    // The 4 adds a two-byte line end for each of the two start lines. The first case below takes
    // 100 from this sum, which is unsigned, so the start lines must be longer than that together.
    const std::size_t startLines = startLine("", "00:00:00").size() + headerLine("").size() + 4;
    const struct {
        const char* name;
        const char* arguments;
        std::size_t room;       // the bytes the file may grow by
        std::size_t linesKept;  // the run's lines before those that did not fit
    } cases[] = {
        {"in the start lines", "tournament --cycles 0", startLines - 100, 0},
        {"in a cycle line", "tournament --cycles 1 --seed 53", startLines + 30, 2},
        {"in the end lines", "testsuite no-positions.txt", startLines + 20, 2},
    };
    for (const auto& c : cases) {
        // Each case starts again from the same 40 lines, without what the case before it appended.
        writeText(in("result.txt"), earlier);
        // The file size limit stands in for a full disk: the write fails part way.
        const auto run = runCommand("cd '" + scratch.path().string() + "' && prlimit --fsize=" +
                                        std::to_string(earlier.size() + c.room) + " " +
                                        TARNWICK_CLI + " " + c.arguments,
                                    scratch.path());
        // Past the file size limit the system sends SIGXFSZ, which by default ends a process.
        // Status 1 with a message shows that the program lived on to handle the failed write.
        EXPECT_EQ(run.status, 1) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find("result.txt cannot be written"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("left as it was before these lines"), std::string::npos) << run.err;
        EXPECT_TRUE(slurp(in("result.txt")).starts_with(earlier)) << c.name;
        // A line cut short must be taken back: 30 bytes into the cycle line, the two start lines
        // stay and the file has 42 lines.
        EXPECT_EQ(linesOf(in("result.txt")).size(), 40 + c.linesKept) << c.name;

        // The next run's lines begin on lines of their own.
        ASSERT_EQ(cli("tournament --cycles 0").status, 0) << c.name;
        // A leftover part of a line would run into the next run's start line, so the count and the
        // first new line are both checked. A run without cycles adds five lines.
        const auto lines = linesOf(in("result.txt"));
        ASSERT_EQ(lines.size(), 40 + c.linesKept + 5) << c.name;
        EXPECT_TRUE(isStartLine(lines[40 + c.linesKept])) << c.name << ": " << lines[40];
    }
}

TEST_F(TournamentCli, AGamesFileThatCannotGrowKeepsOnlyWholeCycles) {
    // The same seed gives both runs the same first cycle, so this file measures the room needed
    // and is also the expected content at the end.
    ASSERT_EQ(cli("tournament --cycles 1 --seed 53 --games one-cycle.sgf").status, 0);
    // Room for the first cycle's games and a little of the second's.
    const auto room = std::filesystem::file_size(in("one-cycle.sgf")) + 100;
    // The limit applies to each file by itself, result.txt included, so the test needs the games
    // file to be the one that reaches it first.
    const auto run = runCommand(
        "cd '" + scratch.path().string() + "' && prlimit --fsize=" + std::to_string(room) + " " +
            TARNWICK_CLI + " tournament --cycles 2 --seed 53 --games games.sgf",
        scratch.path());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("games.sgf cannot be written (File too large)"), std::string::npos)
        << run.err;
    EXPECT_EQ(slurp(in("games.sgf")), slurp(in("one-cycle.sgf")));
}

// The division gives the largest count whose product with pairingCount still fits an int.
TEST_F(TournamentCli, CtrlCStopsBetweenCyclesWithTheEndLinesWritten) {
    // The largest count begins as soon as the smallest: the openings are drawn as the cycles
    // need them, within a gigabyte of address space, not all before the first game.
    for (const int cycles : {1000, std::numeric_limits<int>::max() / pairingCount}) {
        // The line counts below are for one run, and the next run would append to the file.
        std::filesystem::remove(in("result.txt"));
        std::string command = "cd '" + scratch.path().string() + "' && (";
        command += addressSpaceCap(1024) + TARNWICK_CLI;
        command += " tournament --cycles " + std::to_string(cycles);
        // The wait hands the program's own status to the subshell; death by the signal would show
        // as 130 instead of 1. A shell without job control starts background commands with SIGINT
        // ignored, so the program has to set its own handler to notice it.
        command += " --seed 53 --jobs 2 & p=$!; sleep 1; kill -INT $p; wait $p)";
        const auto run = runCommand(command, scratch.path());
        EXPECT_EQ(run.status, 1) << cycles << ": " << run.err;
        EXPECT_NE(run.err.find("interrupted"), std::string::npos) << cycles << ": " << run.err;
        const auto lines = linesOf(in("result.txt"));
        // Six lines mean that at least one cycle was finished within the second, and fewer than
        // 1005 that the run stopped before 1000 cycles and the five other lines.
        ASSERT_GE(lines.size(), 6u) << cycles;
        EXPECT_LT(lines.size(), 1005u) << cycles;
        // The first cycle's line must be whole, with its 14 entries, and the end lines must follow
        // the last finished cycle: the counts third from the end, the time used last.
        EXPECT_EQ(entriesOf(lines[2]).size(), 14u) << cycles << ": " << lines[2];
        EXPECT_TRUE(isCountsLine(lines[lines.size() - 3])) << lines[lines.size() - 3];
        EXPECT_TRUE(lines.back().starts_with("Used Time (second): ")) << lines.back();
    }
}

}  // namespace
}  // namespace tarnwick
