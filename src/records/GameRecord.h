#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/Types.h"

namespace tarnwick {

// One recorded stone: colour, column, row, as the record file holds them.
struct RecordedMove {
    int colour = 0;
    int x = 0;
    int y = 0;
    bool operator==(const RecordedMove&) const = default;
};

// The moves of a game in playing order and the colour the user plays. Colours are kept as
// read; a colour other than 1 or -1 is dealt with when the move is played.
struct GameRecord {
    std::vector<RecordedMove> moves;
    int userColor = 1;
    bool operator==(const GameRecord&) const = default;
};

// Why a record was refused; message is the text to show the user.
struct RecordError {
    enum class Kind {
        cannotOpen,
        tooLarge,
        unsuitableBoard,
        endsEarly,
        notANumber,
        tooManyMoves,
        offBoard,
        cellUsedTwice,
        cannotWrite,
        notFreestyle,  // a game file from another program under other rules
        malformed,     // a game file from another program that breaks its format
    };
    Kind kind;
    std::string message;
};

using RecordReadResult = std::variant<GameRecord, RecordError>;

// The message for a grid size other than 15 or a piece number other than 5.
inline constexpr const char* unsuitableBoardMessage =
    "the gird size or the piece number is not suitable! Not loaded";

// The file text of a record: labels and numbers on lines of their own, CR LF line ends,
// numbers in print format (sign position, digits, one space).
std::string formatRecord(const GameRecord& record);
// Reads record text field by field; refuses anything that cannot be played on a 15 x 15 board.
RecordReadResult parseRecord(const std::string& text);

// Reads a game file: a record, or an SGF game or .psq move list written by other programs,
// told apart by their content.
RecordReadResult readRecordFile(const std::filesystem::path& path);
// Writes the record to a temporary file beside the target and renames it into place, so that
// a failed save leaves the earlier file as it was. Returns the error, if any.
std::optional<RecordError> writeRecordFile(const std::filesystem::path& path,
                                           const GameRecord& record);

// A number in print format: " 15 ", "-1 ".
std::string printFormat(long long n);

}  // namespace tarnwick
