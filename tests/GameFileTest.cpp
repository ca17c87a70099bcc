/*
 * Checks that game text in three formats, a plain record, SGF and PSQ, is told apart by its
 * content, parsed into a GameRecord and written back, and that text or records which cannot be
 * used come back as a RecordError. Two helpers unwrap the result variants, so the tests for good
 * input compare plain records and strings, while the refusal tests look into the variant
 * themselves. Inputs are held as tables of named cases, and many expected records are built from a
 * bare list of cells with the colours filled in by turn.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "records/GameFile.h"
#include "records/PsqGame.h"
#include "records/SgfGame.h"
#include "support/ManagerGames.h"

namespace tarnwick {
namespace {

using Kind = RecordError::Kind;
using testing::managerCollection;
using testing::managerGameStones;

// Unwraps the parse result. A refusal is reported with ADD_FAILURE, which lets the test run on,
// and an empty record is returned. That report is what fails a case such as SgfWithoutMoves, where
// the empty record would equal the expected one.
GameRecord read(std::string_view text) {
    const auto result = parseGameFile(std::string(text));
    if (const auto* error = std::get_if<RecordError>(&result)) {
        ADD_FAILURE() << "refused: " << error->message;
        return {};
    }
    return std::get<GameRecord>(result);
}

// The writing counterpart of read: a refusal fails the test with its message and yields an empty
// string. A test that expects a refusal therefore has to call formatGameFile itself.
std::string written(const GameRecord& record, GameFileFormat format, const SgfGameInfo& info = {}) {
    const auto text = formatGameFile(record, format, info);
    if (const auto* error = std::get_if<RecordError>(&text)) {
        ADD_FAILURE() << "not written: " << error->message;
        return {};
    }
    return std::get<std::string>(text);
}

// Moves that alternate, black first, on the cells given as "x,y" from 1.
GameRecord alternating(std::vector<Cell> cells) {
    GameRecord record;
    for (const Cell& cell : cells) {
        // The size before the push, plus one, is the number of the move being added: the first
        // cell gets sideToMove(1), black, and the second sideToMove(2), white.
        record.moves.push_back(
            {sideToMove(static_cast<int>(record.moves.size()) + 1), cell.x, cell.y});
    }
    return record;
}

// Every cell of the board, row by row, colours alternating.
GameRecord fullBoard() {
    std::vector<Cell> cells;
    for (int y = 1; y <= boardSize; ++y) {
        // x runs fastest, so move 1 is (1, 1), move 16 is (1, 2) and move 225 is (15, 15).
        for (int x = 1; x <= boardSize; ++x) cells.push_back({x, y});
    }
    return alternating(cells);
}

TEST(ManagerFiles, AnSgfGameReadsBackToTheStonesTheManagerPlayed) {
    const std::string collection(managerCollection);
    // Searching from index 1 passes over the "(;" that opens the first game, so the second text
    // starts at the next game and runs to the end of the collection.
    const std::size_t second = collection.find("(;", 1);
    const std::string games[] = {collection, collection.substr(second)};
    for (int g = 0; g < 2; ++g) {
        // The stones are listed as "x,y" counted from 0, so "7,7" becomes cell (8, 8). The char
        // takes up the comma, and the loop ends as soon as no further triple can be read.
        std::vector<Cell> stones;
        std::istringstream in{std::string(managerGameStones[g])};
        int x = 0, y = 0;
        char comma = 0;
        while (in >> x >> comma >> y) stones.push_back({x + 1, y + 1});
        // Without this, stone text that failed to parse would leave a short list and a misleading
        // comparison below.
        ASSERT_GT(stones.size(), 9u);
        // The first game of a collection is the one read.
        EXPECT_EQ(read(games[g]), alternating(stones)) << "game " << g + 1;
    }
}

TEST(ManagerFiles, APsqMoveListReadsBackToItsStones) {
    // As a manager saves it: the board line, moves with their times, then its own lines.
    const std::string psq =
        "Piskvorky 15x15, 11:11, 0\r\n8,8,1016\r\n9,9,0\r\n1,15,250\r\n15,1,3\r\n"
        "pbrain-one.exe\r\npbrain-two.exe\r\n-1\r\n";
    // The times in the third column have no place in a record and are dropped. Reading ends at the
    // first program name, so the later -1 is not taken for a move.
    EXPECT_EQ(read(psq), alternating({{8, 8}, {9, 9}, {1, 15}, {15, 1}}));
}

// The name becomes part of the test's name, so it must be unique within the suite and hold only
// letters, digits and underscores.
struct ReadCase {
    const char* name;
    std::string text;
    GameRecord expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. A failing case is then shown by its name.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class GameFileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(GameFileReadTest, FindsTheMoves) {
    EXPECT_EQ(read(GetParam().text), GetParam().expected);
}

// SGF points are two letters, column then row, counted from a: hh is (8, 8) and ob is (15, 2). In
// the first case the jj variation is followed and the aa and oo branches are dropped. In the
// escape case a backslash before "]" keeps the value open, while a doubled backslash stands for
// itself and lets the "]" close it. Lower-case letters in old names are skipped, so GaMe counts as
// GM. In PSQ text a blank line ends the moves, which is why 9,9 is lost there.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameFileReadTest,
    ::testing::Values(
        ReadCase{"SgfMainLineIsTheFirstVariation",
                 "(;GM[4]SZ[15](;B[hh];W[ii](;B[jj])(;B[aa]))(;B[oo]))",
                 alternating({{8, 8}, {9, 9}, {10, 10}})},
        ReadCase{"SgfEscapesAndSoftLineBreaks",
                 "(;SZ[15]C[a \\] b \\\\]GN[long \\\n name];B[aa]C[x\\\\];W[ob])",
                 alternating({{1, 1}, {15, 2}})},
        ReadCase{"SgfOldStyleNamesAndBlanks",
                 " \r\n( \r\n ;GaMe[4] SiZe [15]\r\n; B [hh]\r\n;W[ii] ) trailing text",
                 alternating({{8, 8}, {9, 9}})},
        ReadCase{"SgfRuleByNameAndRectangularSize", "(;RU[Freestyle]SZ[15:15];B[hh])",
                 alternating({{8, 8}})},
        ReadCase{"SgfMoveInTheRootAndColoursAsGiven",
                 "(;SZ[15]W[hh];W[ii])",
                 {{{white, 8, 8}, {white, 9, 9}}, black}},
        ReadCase{"SgfWithoutMoves", "(;FF[4]GM[4]SZ[15])", {}},
        ReadCase{"PsqWithLineFeedsAndTwoNumbers", "Piskvorky 15x15, 1:1, 0\n 8 , 8 \n9,8\n",
                 alternating({{8, 8}, {9, 8}})},
        ReadCase{"PsqReadingStopsAtTheFirstOtherLine",
                 "\xEF\xBB\xBFPiskvorky 15x15, 11:11, 0\r\n8,8,0\r\n\r\n9,9,0\r\n",
                 alternating({{8, 8}})},
        ReadCase{"PsqWithoutMoves", "Piskvorky 15x15, 11:11, 0\r\n", {}},
        ReadCase{"AnythingElseIsARecord",
                 "Grid Size\r\n 15 \r\nPiece number\r\n 5 \r\nTotal Move\r\n 1 \r\n"
                 " 1   8   8 \r\nUserTurn\r\n-1 \r\n",
                 {{{black, 8, 8}}, white}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefuseCase {
    const char* name;
    std::string text;
    Kind kind;
    const char* says;  // a part of the message that tells why
};

void PrintTo(const RefuseCase& c, std::ostream* out) {
    *out << c.name;
}

class GameFileRefuseTest : public ::testing::TestWithParam<RefuseCase> {};

TEST_P(GameFileRefuseTest, SaysWhy) {
    const auto result = parseGameFile(GetParam().text);
    // Has to hold before the std::get below, which throws if the variant carries a record.
    ASSERT_TRUE(std::holds_alternative<RecordError>(result));
    const RecordError& error = std::get<RecordError>(result);
    // The kind is compared exactly, but only a fragment of the message, so the wording around it
    // may change without breaking the cases.
    EXPECT_EQ(error.kind, GetParam().kind) << error.message;
    EXPECT_NE(error.message.find(GetParam().says), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameFileRefuseTest,
    ::testing::Values(
        RefuseCase{"SgfBoard19", "(;GM[4]SZ[19];B[jj])", Kind::unsuitableBoard, "size \"19\""},
        RefuseCase{"SgfNoBoardSize", "(;GM[4];B[hh])", Kind::unsuitableBoard, "(SZ)"},
        RefuseCase{"SgfRuleNumber", "(;SZ[15]RU[4];B[hh])", Kind::notFreestyle, "\"4\""},
        RefuseCase{"SgfRuleName", "(;SZ[15]RU[Renju];B[hh])", Kind::notFreestyle, "Renju"},
        RefuseCase{"SgfGo", "(;GM[1]SZ[15];B[hh])", Kind::malformed, "kind \"1\" (GM)"},
        RefuseCase{"SgfSetupStones", "(;SZ[15]AB[hh][ii])", Kind::malformed, "AB"},
        RefuseCase{"SgfPass", "(;SZ[15];B[hh];W[])", Kind::malformed, "passes at move 2"},
        RefuseCase{"SgfNotAPoint", "(;SZ[15];B[hhh])", Kind::malformed, "\"hhh\""},
        RefuseCase{"SgfOffTheBoard", "(;SZ[15];B[hh];W[ph])", Kind::offBoard, "column 16"},
        RefuseCase{"SgfCellTakenTwice", "(;SZ[15];B[hh];W[hh])", Kind::cellUsedTwice, "move 2"},
        RefuseCase{"SgfValueNeverClosed", "(;SZ[15]\n;B[hh]C[cut", Kind::malformed,
                   "opened on line 2"},
        RefuseCase{"SgfTreeNeverClosed", "(;SZ[15];B[hh]", Kind::malformed, "ends before"},
        RefuseCase{"SgfPropertyWithoutValue", "(;SZ[15];B)", Kind::malformed, "B without"},
        RefuseCase{"SgfStrayCharacter", "(;SZ[15]\n\n;B[hh]1)", Kind::malformed, "\"1\" on line 3"},
        RefuseCase{"SgfEmptyTree", "(;)", Kind::unsuitableBoard, "(SZ)"},
        RefuseCase{"PsqBoard20", "Piskvorky 20x20, 11:11, 0\r\n1,1,0\r\n", Kind::unsuitableBoard,
                   "20 x 20"},
        RefuseCase{"PsqNoBoardSize", "Piskvorky, 11:11, 0\r\n1,1,0\r\n", Kind::malformed, "15x15"},
        RefuseCase{"PsqOffTheBoard", "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n16,1,0\r\n",
                   Kind::offBoard, "(line 3)"},
        RefuseCase{"PsqZeroIsOffTheBoard", "Piskvorky 15x15, 11:11, 0\r\n0,8,0\r\n", Kind::offBoard,
                   "column 0"},
        RefuseCase{"PsqCellTakenTwice", "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n8,8,0\r\n",
                   Kind::cellUsedTwice, "move 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the start of the text decides. SGF may have blanks before and after its bracket, whereas
// PSQ must begin at the first character or right after a byte order mark. Whatever fits neither,
// even empty text, counts as a record, and its parser has to do the refusing.
TEST(GameFileFormats, AreToldApartByTheirContent) {
    const struct {
        std::string text;
        GameFileFormat format;
    } cases[] = {
        {"(;SZ[15])", GameFileFormat::sgf},
        {" \r\n\t( ;", GameFileFormat::sgf},
        {"(x;", GameFileFormat::record},
        {"Piskvorky 15x15, 11:11, 0", GameFileFormat::psq},
        {"\xEF\xBB\xBFPiskvorky", GameFileFormat::psq},
        {" Piskvorky", GameFileFormat::record},
        {"Grid Size\r\n 15 \r\n", GameFileFormat::record},
        {"", GameFileFormat::record},
    };
    for (const auto& c : cases) EXPECT_EQ(formatOf(c.text), c.format) << c.text;
}

TEST(GameFileFormats, EachFormatReadsBackWhatItWrote) {
    // The extremes are included: no move at all, and a board with all 225 cells filled.
    const GameRecord records[] = {{}, alternating({{8, 8}, {1, 15}, {15, 1}}), fullBoard()};
    for (const auto format : {GameFileFormat::record, GameFileFormat::sgf, GameFileFormat::psq}) {
        for (const GameRecord& record : records) {
            // The "]" in the game name would end the SGF value early if it were written unescaped.
            // The opening count of 2 also meets the empty record, where it exceeds the number of
            // moves.
            const std::string text = written(record, format, {"a ] name", "B", "W", "B+", 2});
            EXPECT_EQ(formatOf(text), format) << text;
            EXPECT_EQ(read(text), record) << text;
        }
    }
}

TEST(GameFileFormats, SgfTextNamesPlayersResultAndOpening) {
    const GameRecord record = alternating({{8, 8}, {9, 9}, {10, 8}, {1, 1}});
    const SgfGameInfo info{"cycle 3 [x]", "Computer A 3", "Computer B know A 3", "W+", 3};
    // An opening of 3 puts the comment on the first three moves and ends their line, so the fourth
    // stands alone on the next. Only the "]" of the name is escaped, not the "[".
    EXPECT_EQ(written(record, GameFileFormat::sgf, info),
              "(;FF[4]GM[4]SZ[15]RU[0]CA[UTF-8]GN[cycle 3 [x\\]]PB[Computer A 3]"
              "PW[Computer B know A 3]RE[W+]\n"
              ";B[hh]C[opening move];W[ii]C[opening move];B[jh]C[opening move]\n"
              ";W[aa])\n");
    GameRecord longer = fullBoard();
    longer.moves.resize(35);
    // The root, then the opening and the moves after it, ten stones to a line.
    const struct {
        int openingStones;
        std::vector<int> lineLengths;  // in stones
    } cases[] = {{0, {10, 10, 10, 5}}, {12, {10, 2, 10, 10, 3}}, {6, {6, 10, 10, 9}}};
    // The opening is broken into lines by itself, and the count of ten starts afresh after it.
    // With 12 opening stones that gives 10 and 2, then the other 23 as 10, 10 and 3.
    for (const auto& c : cases) {
        std::istringstream lines(
            written(longer, GameFileFormat::sgf, {"", "", "", "", c.openingStones}));
        std::string line;
        std::getline(lines, line);
        EXPECT_TRUE(line.starts_with("(;FF[4]")) << line;
        std::vector<int> lengths;
        while (std::getline(lines, line)) {
            // A semicolon starts each move and occurs nowhere else on these lines, so counting
            // them counts stones. The root line has one too, which is why it was read off first.
            lengths.push_back(static_cast<int>(std::count(line.begin(), line.end(), ';')));
        }
        EXPECT_EQ(lengths, c.lineLengths) << c.openingStones;
    }
    EXPECT_EQ(sgfResult(GameResult::blackWon), "B+");
    EXPECT_EQ(sgfResult(GameResult::whiteWon), "W+");
    EXPECT_EQ(sgfResult(GameResult::drawn), "Draw");
    EXPECT_EQ(sgfResult(GameResult::running), "");
}

TEST(GameFileFormats, PsqTextIsTheBoardLineAndOneLinePerMove) {
    // A record keeps no times, so the third column is written as 0.
    EXPECT_EQ(written(alternating({{8, 8}, {15, 1}}), GameFileFormat::psq),
              "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n15,1,0\r\n");
}

// PSQ lines carry no colour, so the order must imply it: black on odd moves, white on even ones.
// SGF names the colour of each move and refuses only a value that is neither black nor white.
TEST(GameFileFormats, ColoursThatAFormatCannotHoldAreRefused) {
    const struct {
        GameRecord record;
        GameFileFormat format;
        const char* says;
    } cases[] = {
        {{{{black, 8, 8}, {black, 9, 9}}, black}, GameFileFormat::psq, "move 2 is not white's"},
        {{{{white, 8, 8}}, black}, GameFileFormat::psq, "move 1 is not black's"},
        {{{{black, 8, 8}, {7, 9, 9}}, black}, GameFileFormat::sgf, "move 2 has colour 7"},
    };
    for (const auto& c : cases) {
        const auto text = formatGameFile(c.record, c.format);
        ASSERT_TRUE(std::holds_alternative<RecordError>(text)) << c.says;
        EXPECT_NE(std::get<RecordError>(text).message.find(c.says), std::string::npos)
            << std::get<RecordError>(text).message;
    }
}

}  // namespace
}  // namespace tarnwick
