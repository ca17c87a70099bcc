/*
 * Writes and parses the text form of a game record, first as strings and then as files. Parsing
 * gives a variant of GameRecord or RecordError, so a test settles which one it holds before using
 * it, or lets std::get throw and fail the test. Tables of cases fix what the reader accepts and
 * which kind of error it reports otherwise. The file tests add what strings cannot show: replacing
 * a file, failed writes, the size limit and a missing file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "records/GameRecord.h"
#include "records/InputFile.h"
#include "support/TempFolder.h"

namespace tarnwick {
namespace {

// Cases append the move count and what follows. The labels are free text to the reader, which is
// why many cases put a plain "x" before the count.
const std::string header = "Grid Size\r\n 15 \r\nPiece number\r\n 5 \r\n";

TEST(GameRecord, WritesTheExactText) {
    const GameRecord record{{{1, 8, 8}, {-1, 9, 8}}, -1};
    EXPECT_EQ(formatRecord(record), header +
                                        "Total Move\r\n 2 \r\n"
                                        " 1   8   8 \r\n"
                                        "-1   9   8 \r\n"
                                        "UserTurn\r\n-1 \r\nend\r\n");
    // A default record has no moves and user colour 1, which is black.
    EXPECT_EQ(formatRecord({}), header + "Total Move\r\n 0 \r\nUserTurn\r\n 1 \r\nend\r\n");
}

TEST(GameRecord, ReadsBackWhatItWrote) {
    GameRecord record;
    // Fills the board, the largest count the reader takes, without using a cell twice: i = 0 gives
    // 1,1, i = 16 gives 2,2 and i = 224 gives 15,15.
    for (int i = 0; i < 225; ++i) record.moves.push_back({i % 2 ? -1 : 1, i % 15 + 1, i / 15 + 1});
    record.userColor = -1;
    const auto read = parseRecord(formatRecord(record));
    ASSERT_TRUE(std::holds_alternative<GameRecord>(read));
    EXPECT_EQ(std::get<GameRecord>(read), record);
}

struct ReadCase {
    const char* name;
    std::string text;
    GameRecord expected;
};

class RecordReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RecordReadTest, FollowsTheFieldRules) {
    const auto read = parseRecord(GetParam().text);
    // The message is fetched only when the assertion fails, and then the variant does hold a
    // RecordError.
    ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << std::get<RecordError>(read).message;
    EXPECT_EQ(std::get<GameRecord>(read), GetParam().expected);
}

// A quoted label with a comma in it is one field, and commas or blanks may part the numbers.
// Colours are not checked here: 7 and 0 come back as read. The count -3 gives no moves, and "+08"
// is a decimal 8. Without the exact label "UserTurn" the user is black and the number after it is
// not needed; after the user colour even an unclosed quote does no harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReadTest,
    ::testing::Values(
        ReadCase{"OtherLabelsAndLineFeeds",
                 "size\n15\n\"pieces, five\"\n5\nmoves\n1\n 1,8,8\nUserTurn\n-1\n",
                 {{{1, 8, 8}}, -1}},
        ReadCase{"ColoursAreKeptAsRead",
                 header + "x\r\n 2 \r\n 7 1 1\r\n 0 2 2\r\nUserTurn\r\n 5 \r\n",
                 {{{7, 1, 1}, {0, 2, 2}}, 5}},
        ReadCase{"AnyOtherUserLabelMeansBlack",
                 header + "x\r\n 1 \r\n 1 8 8\r\nuserturn\r\n-1 \r\n",
                 {{{1, 8, 8}}, 1}},
        ReadCase{"NothingAfterTheLabelIsRead", header + "x\r\n 0 \r\nend\r\n", {{}, 1}},
        ReadCase{"ANegativeCountReadsNoMoves", header + "x\r\n-3 \r\nUserTurn\r\n 1 \r\n", {{}, 1}},
        ReadCase{"APlusSign",
                 header + "x\r\n+1 \r\n+1 +8 +08\r\nUserTurn\r\n-1 \r\n",
                 {{{1, 8, 8}}, -1}},
        ReadCase{"TextAfterTheUserColourIsIgnored",
                 header + "x\r\n 0 \r\nUserTurn\r\n-1 \r\ngarbage \"",
                 {{}, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefuseCase {
    const char* name;
    std::string text;
    RecordError::Kind kind;
};

class RecordRefuseTest : public ::testing::TestWithParam<RefuseCase> {};

// Compares the kind of error and asks just for some message, so the wording can change without
// touching the table.
TEST_P(RecordRefuseTest, SaysWhatIsWrong) {
    const auto read = parseRecord(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<RecordError>(read));
    EXPECT_EQ(std::get<RecordError>(read).kind, GetParam().kind);
    EXPECT_FALSE(std::get<RecordError>(read).message.empty());
}

using Kind = RecordError::Kind;
// Some texts stop right after the fault, which fixes the order of the checks. PieceNumber6 has no
// move count and is still an unsuitable board; MoreThan225Moves lists no moves and is still
// refused for its count, not for ending early. EndsInTheMoves stops after the second move's
// column. Columns and rows run from 1 to 15, and a cell used twice is refused even when the
// colours differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordRefuseTest,
    ::testing::Values(
        RefuseCase{"GridSize19",
                   "Grid Size\r\n 19 \r\nPiece number\r\n 5 \r\nTotal Move\r\n 0 \r\n",
                   Kind::unsuitableBoard},
        RefuseCase{"PieceNumber6", "Grid Size\r\n 15 \r\nPiece number\r\n 6 \r\n",
                   Kind::unsuitableBoard},
        RefuseCase{"Empty", "", Kind::endsEarly},
        RefuseCase{"EndsInTheMoves", header + "x\r\n 2 \r\n 1 8 8\r\n-1 9", Kind::endsEarly},
        RefuseCase{"EndsBeforeTheUserLabel", header + "x\r\n 0 \r\n", Kind::endsEarly},
        RefuseCase{"EndsBeforeTheUserColour", header + "x\r\n 0 \r\nUserTurn\r\n", Kind::endsEarly},
        RefuseCase{"CountIsText", header + "x\r\n many \r\n", Kind::notANumber},
        RefuseCase{"ColumnIsText", header + "x\r\n 1 \r\n 1 a 8\r\nUserTurn\r\n 1 \r\n",
                   Kind::notANumber},
        RefuseCase{"BeyondSixteenBits", header + "x\r\n 1 \r\n 70000 8 8\r\n", Kind::notANumber},
        RefuseCase{"Fraction", header + "x\r\n 1.5 \r\n", Kind::notANumber},
        RefuseCase{"PlusMinus", header + "x\r\n+-1 \r\n", Kind::notANumber},
        RefuseCase{"MinusPlus", header + "x\r\n-+1 \r\n", Kind::notANumber},
        RefuseCase{"TwoMinuses", header + "x\r\n--1 \r\n", Kind::notANumber},
        RefuseCase{"SignAlone", header + "x\r\n+ \r\n", Kind::notANumber},
        RefuseCase{"Exponent", header + "x\r\n 1e2 \r\n", Kind::notANumber},
        RefuseCase{"MoreThan225Moves", header + "x\r\n 226 \r\n", Kind::tooManyMoves},
        RefuseCase{"ColumnZero", header + "x\r\n 1 \r\n 1 0 8\r\nUserTurn\r\n 1 \r\n",
                   Kind::offBoard},
        RefuseCase{"Row16", header + "x\r\n 1 \r\n 1 8 16\r\nUserTurn\r\n 1 \r\n", Kind::offBoard},
        RefuseCase{"CellUsedTwice", header + "x\r\n 2 \r\n 1 8 8\r\n-1 8 8\r\nUserTurn\r\n 1 \r\n",
                   Kind::cellUsedTwice}),
    [](const auto& info) { return std::string(info.param.name); });

// The message repeats text from the file, so it has to stay short and printable. A million sevens
// are cut, with dots after the closing quote, and control or non-ASCII bytes turn into \x and two
// hex digits. The vertical tab counts as part of the field, not as a blank between fields, and
// comes out as \x0b.
TEST(GameRecord, ABadNumberIsQuotedShortAndEscaped) {
    const struct {
        const char* name;
        std::string field;
        const char* quoted;
    } cases[] = {
        {"a huge field", std::string(1'000'000, '7'), "\"77777777777777777777777777777777\"..."},
        {"binary bytes", "\x01\xff\x1b[2J", "\"\\x01\\xff\\x1b[2J\""},
        {"other controls", "1\x7fOK\v", "\"1\\x7fOK\\x0b\""},
    };
    for (const auto& c : cases) {
        // The field stands where the move count belongs, which is why each message begins with
        // that name.
        const auto read = parseRecord(header + "x\r\n" + c.field + " \r\n");
        ASSERT_TRUE(std::holds_alternative<RecordError>(read)) << c.name;
        const std::string& message = std::get<RecordError>(read).message;
        EXPECT_EQ(message, std::string("the move count is ") + c.quoted +
                               ", which is not a whole number from -32768 to 32767")
            << c.name;
    }
}

TEST(GameRecord, UnsuitableBoardShowsTheGameMessage) {
    const auto read = parseRecord("Grid Size\r\n 19 \r\nPiece number\r\n 5 \r\n");
    // If the record were accepted, std::get would throw std::bad_variant_access and GoogleTest
    // would report the test as failed.
    EXPECT_EQ(std::get<RecordError>(read).message,
              "the gird size or the piece number is not suitable! Not loaded");
}

class RecordFileTest : public ::testing::Test {
protected:
    // Must stay above dir, which is initialised from it.
    testing::TempFolder folder;
    const std::filesystem::path dir = folder.path();
};

TEST_F(RecordFileTest, SaveReplacesTheFileAndLeavesNoTemporary) {
    const auto path = dir / "game.txt";
    // The unnamed stream closes at the end of this statement, so the old content is in the file
    // before the record is written over it.
    std::ofstream(path) << "old content";
    const GameRecord record{{{1, 8, 8}}, -1};
    // An empty result means the write succeeded; otherwise it holds the error.
    EXPECT_FALSE(writeRecordFile(path, record));
    EXPECT_EQ(std::get<GameRecord>(readRecordFile(path)), record);
    // The empty braces become the end iterator, so this counts the folder's entries: game.txt and
    // nothing else.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(RecordFileTest, AFailedSaveKeepsTheEarlierFile) {
    const auto path = dir / "missing-folder" / "game.txt";
    const auto error = writeRecordFile(path, {});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, RecordError::Kind::cannotWrite);

    // A folder in the file's place cannot be replaced: the folder and its content stay.
    const auto taken = dir / "taken";
    // The inner folder gives "taken" some content, so the last check would notice a save that
    // cleared the folder before failing.
    std::filesystem::create_directories(taken / "inside");
    EXPECT_TRUE(writeRecordFile(taken, {}));
    EXPECT_TRUE(std::filesystem::is_directory(taken / "inside"));
}

// Tests both sides of the limit with a record whose content is valid: at exactly
// maxRecordFileBytes it is read, and one byte more is refused, so the size alone decides.
TEST_F(RecordFileTest, ARecordPastOneMebibyteIsRefusedUnread) {
    const GameRecord record{{{1, 8, 8}}, -1};
    const std::string text = formatRecord(record);
    // Whatever follows the user colour is never read, so padding keeps the record valid.
    const auto padded = [&](std::size_t size) {
        const auto path = dir / "padded.txt";
        // Binary mode keeps each line end at two bytes on every platform, so the file has exactly
        // the size asked for. That size must not be below text.size(), or the unsigned subtraction
        // would wrap.
        std::ofstream(path, std::ios::binary) << text << std::string(size - text.size(), ' ');
        return path;
    };
    EXPECT_EQ(std::get<GameRecord>(readRecordFile(padded(maxRecordFileBytes))), record);

    // Writes over the same padded.txt, so the first size has to be read before this line.
    const auto read = readRecordFile(padded(maxRecordFileBytes + 1));
    ASSERT_TRUE(std::holds_alternative<RecordError>(read));
    EXPECT_EQ(std::get<RecordError>(read).kind, RecordError::Kind::tooLarge);
    EXPECT_NE(std::get<RecordError>(read).message.find("larger than 1 MiB"), std::string::npos)
        << std::get<RecordError>(read).message;
}

TEST_F(RecordFileTest, AMissingFileIsRefused) {
    const auto read = readRecordFile(dir / "nothing.txt");
    EXPECT_EQ(std::get<RecordError>(read).kind, RecordError::Kind::cannotOpen);
}

}  // namespace
}  // namespace tarnwick
