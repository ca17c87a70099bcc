/*
 * Checks the convert command, and the reading of PSQ and SGF files by move and game, with files in
 * a scratch folder. One test sends a game through a chain of conversions and compares the stones
 * after every step. Another gives the same position to move and game in three formats and demands
 * equal output. The last goes through failures, telling refused input, status 2, from output that
 * cannot be written, status 1.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "records/GameFile.h"
#include "support/ManagerGames.h"
#include "support/ScratchCli.h"

namespace tarnwick {
namespace {

using testing::slurp;

class ConvertCli : public testing::ScratchCli {
protected:
    std::string write(const std::string& name, std::string_view text) const {
        std::ofstream(scratch.path() / name, std::ios::binary) << text;
        // The bare name is enough for a command line, because the commands run inside the scratch
        // folder.
        return name;
    }
    GameRecord readBack(const std::string& name) const {
        const auto read = readRecordFile(scratch.path() / name);
        if (const auto* error = std::get_if<RecordError>(&read)) {
            // A fatal assertion cannot be used in a function that returns a value, so the failure
            // is recorded and an empty record goes back to the caller.
            ADD_FAILURE() << name << ": " << error->message;
            return {};
        }
        return std::get<GameRecord>(read);
    }
};

// The manager's game goes through every format and back without losing a stone.
TEST_F(ConvertCli, TurnsEachFormatIntoEachOther) {
    write("manager.sgf", testing::managerCollection);
    const GameRecord manager = readBack("manager.sgf");
    // This stops the test if the first file could not be read; otherwise an empty record would be
    // the standard for all that follows.
    ASSERT_GT(manager.moves.size(), 9u);
    // Each step reads a file that an earlier step wrote, so the order matters. The six steps cover
    // each ordered pair of the three formats once.
    const std::string chain[][3] = {
        {"manager.sgf", "game.psq", "psq"}, {"game.psq", "game.txt", "record"},
        {"game.txt", "game.sgf", "sgf"},    {"game.sgf", "again.txt", "record"},
        {"again.txt", "again.psq", "psq"},  {"again.psq", "again.sgf", "sgf"},
    };
    for (const auto& step : chain) {
        const auto run = cli("convert " + step[0] + " " + step[1] + " --to " + step[2]);
        ASSERT_EQ(run.status, 0) << step[1] << ": " << run.err;
        EXPECT_EQ(run.err, "");
        // The comparison is with the first record and not with the previous step, so small losses
        // cannot add up unseen.
        EXPECT_EQ(readBack(step[1]), manager) << step[1];
    }
    // The format is judged from the contents, since the file's extension would prove nothing about
    // what was written.
    EXPECT_EQ(formatOf(slurp(scratch.path() / "game.txt")), GameFileFormat::record);
    EXPECT_EQ(formatOf(slurp(scratch.path() / "game.psq")), GameFileFormat::psq);
    // The manager's game ended with black's five.
    EXPECT_NE(slurp(scratch.path() / "game.sgf").find("RE[B+]"), std::string::npos);
}

TEST_F(ConvertCli, MoveAndGameReadOtherProgramsFiles) {
    // The first seven stones of the manager's game, as a record and in the other two formats.
    std::string psq = "Piskvorky 15x15, 11:11, 0\r\n";
    std::istringstream in{std::string(testing::managerGameStones[0])};
    int x = 0, y = 0;
    char comma = 0;
    for (int i = 0; i < 7 && in >> x >> comma >> y; ++i) {
        // The list of stones counts cells from 0 and PSQ from 1, so a stone at 7,7 becomes the
        // line "8,8,0".
        psq += std::to_string(x + 1) + "," + std::to_string(y + 1) + ",0\r\n";
    }
    write("seven.psq", psq);
    ASSERT_EQ(cli("convert seven.psq seven.txt --to record").status, 0);
    ASSERT_EQ(cli("convert seven.psq seven.sgf --to sgf").status, 0);
    for (const char* command : {"move --player B --depth 2", "game --depth-a 2 --depth-b 2"}) {
        // The output for the record format is the standard for the two others; all three files
        // come from the same seven stones.
        const auto own = cli(std::string(command) + " seven.txt");
        ASSERT_EQ(own.status, 0) << own.err;
        for (const char* other : {"seven.psq", "seven.sgf"}) {
            const auto run = cli(std::string(command) + " " + other);
            EXPECT_EQ(run.status, 0) << other << ": " << run.err;
            EXPECT_EQ(run.out, own.out) << command << " " << other;
        }
    }
}

TEST_F(ConvertCli, FailuresExitWithAMessage) {
    write("big.sgf", "(;FF[4]GM[4]SZ[19];B[jj])");
    write("renju.sgf", "(;FF[4]GM[4]SZ[15]RU[4];B[hh])");
    // Both stones are black's. A PSQ line carries no colour, so such a game cannot be written as
    // PSQ, yet it can be read and gets as far as the writing when SGF is asked for.
    write("twice.txt",
          "Grid Size\r\n 15 \r\nPiece number\r\n 5 \r\nTotal Move\r\n 2 \r\n"
          " 1   8   8 \r\n 1   9   9 \r\nUserTurn\r\n 1 \r\n");
    const struct {
        const char* arguments;
        int status;
        const char* says;
    } cases[] = {
        {"convert missing.sgf out.txt --to record", 2, "missing.sgf"},
        {"convert big.sgf out.txt --to record", 2,
         "big.sgf: the SGF game is on a board of size \"19\""},
        {"convert renju.sgf out.txt --to psq", 2, "renju.sgf: the SGF game is played under"},
        {"convert twice.txt out.psq --to psq", 2, "twice.txt: move 2 is not white's"},
        {"convert twice.txt no-folder/out.sgf --to sgf", 1, "no-folder/out.sgf"},
        {"convert twice.txt out.png --to png", 2, "--to"},
        {"convert twice.txt out.sgf", 2, "--to is required"},
        {"move big.sgf", 2, "big.sgf: the SGF game is on a board of size \"19\""},
        {"game renju.sgf", 2, "renju.sgf: the SGF game is played under"},
    };
    for (const auto& c : cases) {
        const auto run = cli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.arguments << ": " << run.err;
    }
    // A refused conversion must not leave an output file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "out.txt"));
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "out.psq"));
}

}  // namespace
}  // namespace tarnwick
