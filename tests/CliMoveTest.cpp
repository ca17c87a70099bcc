/*
 * Runs the move and bench commands as a user would and checks their exit status, output and error
 * text. The answers of move are compared with chooseMove called in this process on the same
 * stones, while bench is held to fixed node counts. Refusals share one parameterised test, which
 * puts the paths of freshly written files into the arguments of each case. The fixture gives every
 * test its own scratch folder, in which the commands run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "players/Player.h"
#include "records/GameRecord.h"
#include "records/PlayablePosition.h"
#include "support/CommandRunner.h"
#include "support/Records.h"

namespace tarnwick {
namespace {

using testing::runCommand;

class CliMoveTest : public ::testing::Test {
protected:
    std::string writeRecord(const std::string& name, const std::string& text) {
        const auto path = scratch.path() / name;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a command can read it.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string writeRecord(const std::string& name, const GameRecord& record) {
        return writeRecord(name, formatRecord(record));
    }
    testing::CommandResult cli(const std::string& arguments) {
        // The arguments are pasted into one command line that a shell expands. The cases with
        // $(printf ...) depend on this, and a path with a space in it would fall apart into two
        // arguments.
        return runCommand(std::string(TARNWICK_CLI) + " " + arguments, scratch.path());
    }

    testing::TempFolder scratch;
};

const GameRecord middleGame{
    {{1, 8, 8}, {-1, 9, 9}, {1, 7, 9}, {-1, 9, 7}, {1, 9, 8}, {-1, 7, 8}, {1, 6, 10}}, 1};

TEST_F(CliMoveTest, PrintsTheChosenCellAndScoreOfEachPlayer) {
    const auto path = writeRecord("game.txt", middleGame);
    for (const char* name : {"A", "B", "A-knows-B", "B-knows-A"}) {
        for (int depth : {1, 2, 3}) {
            // Position and search are built anew for each depth, because each run of the program
            // also starts from nothing but the record.
            Position pos = positionOf(middleGame.moves);
            Search search(pos);
            const MoveChoice want = chooseMove(search, pos, *playerFromName(name), depth);
            std::ostringstream line;
            line << want.x << ' ' << want.y << ' ' << want.score << '\n';

            const auto got =
                cli("move " + path + " --player " + name + " --depth " + std::to_string(depth));
            EXPECT_EQ(got.status, 0) << got.err;
            EXPECT_EQ(got.out, line.str()) << name << " at depth " << depth;
        }
    }
}

TEST_F(CliMoveTest, AnEmptyBoardOpensOnTheCentre) {
    // No depth is given, so this also shows that --depth may be left out of the move command.
    const auto got = cli("move " + writeRecord("empty.txt", GameRecord{}) + " --player B");
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "8 8 0\n");
}

struct BadCase {
    const char* name;
    std::string arguments;  // RECORD stands for a good record
    const char* expectedInMessage;
};

// CliMoveTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CliRefusalTest : public CliMoveTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(CliRefusalTest, ExitsWithStatusTwoAndAMessage) {
    std::string arguments = GetParam().arguments;
    const auto good = writeRecord("good.txt", middleGame);
    const std::pair<const char*, std::string> files[] = {
        {"RECORD", good},
        {"FIVE", writeRecord("five.txt", testing::recordHoldingFive())},
        {"COLOUR", writeRecord("colour.txt", GameRecord{{{1, 8, 8}, {3, 9, 9}}, 1})},
        {"GRID", writeRecord("grid.txt", "Grid Size\r\n 19 \r\nPiece number\r\n 5 \r\n")},
        {"MISSING", (scratch.path() / "missing.txt").string()},
    };
    for (const auto& [token, path] : files) {
        // Only the first occurrence of a token is replaced, and only in the arguments. The text
        // expected in the message is left alone, so NoRecord can look for the literal word RECORD.
        if (const auto at = arguments.find(token); at != std::string::npos) {
            arguments.replace(at, std::string(token).size(), path);
        }
    }
    const auto got = cli(arguments);
    EXPECT_EQ(got.status, 2) << got.out;
    // A refusal must leave the standard output empty, so that a caller who reads a move from it
    // never takes a message for an answer.
    EXPECT_TRUE(got.out.empty()) << got.out;
    EXPECT_NE(got.err.find(GetParam().expectedInMessage), std::string::npos) << got.err;
}

// Depths 0 and 10 are both refused, so the accepted range ends below 10. In ControlBytesAreEscaped
// the shell's printf turns \033 and \r into a real escape byte and carriage return, and the
// message must show them as the visible text \x1b and \r. In ALongCommandIsCut printf pads a zero
// to 200 digits, of which the message may repeat only the beginning, followed by dots.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliRefusalTest,
    ::testing::Values(BadCase{"UnknownPlayer", "move RECORD --player C", "unknown player"},
                      BadCase{"DepthZero", "move RECORD --depth 0", "--depth"},
                      BadCase{"DepthTooLarge", "move RECORD --depth 10", "--depth"},
                      BadCase{"DepthNotANumber", "move RECORD --depth three", "--depth"},
                      BadCase{"NoRecord", "move", "RECORD"},
                      BadCase{"MissingFile", "move MISSING", "cannot be opened"},
                      BadCase{"UnsuitableBoard", "move GRID", "not suitable"},
                      BadCase{"BadColour", "move COLOUR", "colour 3"},
                      BadCase{"AlreadyFive", "move FIVE", "five in a row"},
                      BadCase{"UnknownCommand", "play RECORD", "unknown command \"play\""},
                      BadCase{"ControlBytesAreEscaped",
                              "move RECORD --player \"$(printf 'C\\033[2J\\r')\"",
                              "unknown player \"C\\x1b[2J\\r\";"},
                      BadCase{"ALongCommandIsCut", "$(printf '%0200d' 0)",
                              "unknown command \"00000000000000000000000000000000\"...\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliMoveTest, AnEndlessRecordIsRefusedWithinBoundedMemory) {
    // Reading the whole of /dev/zero would take every byte there is; 256 MiB is plenty for a
    // refusal.
    const auto got = runCommand(testing::addressSpaceCap(256) + TARNWICK_CLI + " move /dev/zero",
                                scratch.path());
    // A device such as /dev/zero has no length to look up beforehand, so the limit has to be
    // applied to the bytes as they are read.
    EXPECT_EQ(got.status, 2) << got.err;
    EXPECT_NE(got.err.find("/dev/zero is larger than 1 MiB"), std::string::npos) << got.err;
}

TEST_F(CliMoveTest, BenchNodeCountIsTheSearchSignature) {
    const auto got = cli("bench");
    // The line break in the text searched for closes the number, so a longer count that merely
    // starts with the same digits does not pass. A deliberate change to the search needs a new
    // number here.
    ASSERT_EQ(got.status, 0) << got.err;
    // Any change in what the searches visit changes this count.
    EXPECT_NE(got.out.find("nodes 26823\n"), std::string::npos) << got.out;
}

TEST_F(CliMoveTest, BenchComparesWithTheFullWidthSearch) {
    const auto got = cli("bench --compare --depth 2");
    ASSERT_EQ(got.status, 0) << got.err;
    EXPECT_NE(got.out.find("depth 2, 7 positions"), std::string::npos) << got.out;
    // The full-width search's own signature, and the fast one's, in the totals row.
    const auto all = got.out.find("\nall ");
    // The leading line break ties the match to the start of a row. The five characters of the
    // match are skipped below, so reading begins at the first column.
    ASSERT_NE(all, std::string::npos) << got.out;
    std::istringstream row(got.out.substr(all + 5));
    std::uint64_t fastNodes = 0, referenceNodes = 0;
    double fastSeconds = 0;
    // The columns are read in the order they are printed. If one is missing, referenceNodes stays
    // 0 and the comparison below fails.
    row >> fastNodes >> fastSeconds >> referenceNodes;
    EXPECT_EQ(referenceNodes, 37372u) << got.out;
    EXPECT_LT(fastNodes, referenceNodes) << got.out;
}

TEST_F(CliMoveTest, EveryCommandHasHelp) {
    // The empty name asks for the help of the program itself.
    for (const char* command : {"", "move", "bench"}) {
        const auto got = cli(std::string(command) + " --help");
        EXPECT_EQ(got.status, 0) << command;
        EXPECT_NE(got.out.find("Usage"), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace tarnwick
