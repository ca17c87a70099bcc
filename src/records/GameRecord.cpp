/*
 * Turns a game into record text and back, and reads and writes it as a file. parseRecord pulls
 * fields in a fixed order through RecordParser, which keeps the first error, and hands each move
 * to MoveList, whose refusal ends the reading too. The layout that formatRecord writes is the one
 * parseRecord expects, so the two must change together. readRecordFile goes through parseGameFile,
 * which comes back to parseRecord for a text of neither other format.
 */
#include "records/GameRecord.h"

#include <sstream>

#include "records/FieldReader.h"
#include "records/GameFile.h"
#include "records/MoveList.h"
#include "records/Quoting.h"
#include "records/TextFile.h"

namespace tarnwick {

namespace {

constexpr const char* lineEnd = "\r\n";

RecordError refuse(RecordError::Kind kind, std::string message) {
    return {kind, std::move(message)};
}

// Reads record fields in order and remembers the first reason for refusing the record.
class RecordParser {
public:
    // The field reader holds only a view, so the text must outlive the parser.
    explicit RecordParser(const std::string& text) : fields_(text) {}

    std::optional<std::string> text(const char* what) {
        auto field = fields_.textField();
        if (!field) fail(RecordError::Kind::endsEarly, std::string("the file ends before ") + what);
        return field;
    }

    std::optional<int> number(const std::string& what) {
        const auto field = fields_.numberField();
        if (!field) {
            fail(RecordError::Kind::endsEarly, "the file ends before " + what);
            return std::nullopt;
        }
        const auto value = parseInteger16(*field);
        if (!value) {
            fail(RecordError::Kind::notANumber,
                 what + " is " + quotedField(*field) +
                     ", which is not a whole number from -32768 to 32767");
        }
        return value;
    }

    // Reading may go on after a failure, and in a text that has ended each further read fails as
    // well. The first message names the place where it went wrong, so it stands.
    void fail(RecordError::Kind kind, std::string message) {
        if (!error) error = refuse(kind, std::move(message));
    }

    std::optional<RecordError> error;

private:
    FieldReader fields_;
};

bool readMove(RecordParser& in, MoveList& moves) {
    const std::string name = moveName(moves.size() + 1);
    const auto c = in.number("the colour of " + name);
    if (!c) return false;
    const auto x = in.number("the column of " + name);
    if (!x) return false;
    const auto y = in.number("the row of " + name);
    if (!y) return false;
    // All three numbers were read by now, so no earlier error is overwritten here.
    if (auto error = moves.add({*c, *x, *y})) {
        in.error = std::move(error);
        return false;
    }
    return true;
}

}  // namespace

std::string printFormat(long long n) {
    std::string text(1, n < 0 ? '-' : ' ');
    text.append(std::to_string(n < 0 ? -n : n));
    text.push_back(' ');
    return text;
}

std::string formatRecord(const GameRecord& record) {
    std::ostringstream out;
    out << "Grid Size" << lineEnd << printFormat(boardSize) << lineEnd;
    out << "Piece number" << lineEnd << printFormat(5) << lineEnd;
    out << "Total Move" << lineEnd << printFormat(static_cast<long long>(record.moves.size()))
        << lineEnd;
    for (const auto& m : record.moves) {
        // Colour 1 at column 7, row 12 puts three blanks between 1 and 7 and three between 7 and
        // 12; the reader skips such runs before a field.
        out << printFormat(m.colour) << ' ' << printFormat(m.x) << ' ' << printFormat(m.y)
            << lineEnd;
    }
    out << "UserTurn" << lineEnd << printFormat(record.userColor) << lineEnd;
    out << "end" << lineEnd;
    return out.str();
}

RecordReadResult parseRecord(const std::string& text) {
    RecordParser in(text);
    // Labels up to the move count are read only to get past them: their wording is not compared,
    // but a missing one is an error.
    in.text("the grid size label");
    const auto gridSize = in.number("the grid size");
    in.text("the piece number label");
    const auto pieceNumber = in.number("the piece number");
    // This must come before the two values are used: each is empty only when an error has been
    // recorded.
    if (in.error) return *in.error;
    if (*gridSize != boardSize || *pieceNumber != 5) {
        return refuse(RecordError::Kind::unsuitableBoard, unsuitableBoardMessage);
    }
    in.text("the move count label");
    const auto count = in.number("the move count");
    if (in.error) return *in.error;
    if (*count > maxStones) {
        return refuse(RecordError::Kind::tooManyMoves,
                      "the record holds " + std::to_string(*count) +
                          " moves; a 15 x 15 board has room for 225");
    }

    MoveList moves;
    for (int i = 1; i <= *count; ++i) {
        if (!readMove(in, moves)) return *in.error;
    }
    GameRecord record = moves.take();
    const auto label = in.text("the user colour label");
    if (!label) return *in.error;
    // Any other label leaves the user colour at its default of 1. Nothing after this part is read,
    // so the closing "end" is not required.
    if (*label == "UserTurn") {
        const auto colour = in.number("the user colour");
        if (!colour) return *in.error;
        record.userColor = *colour;
    }
    return record;
}

RecordReadResult readRecordFile(const std::filesystem::path& path) {
    auto text = readGameText(path);
    if (auto* error = std::get_if<RecordError>(&text)) return std::move(*error);
    return parseGameFile(std::get<std::string>(text));
}

std::optional<RecordError> writeRecordFile(const std::filesystem::path& path,
                                           const GameRecord& record) {
    return saveGameText(path, formatRecord(record));
}

}  // namespace tarnwick
