#include "records/GameRecord.h"

#include <array>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "records/FieldReader.h"
#include "records/InputFile.h"
#include "records/Quoting.h"

namespace tarnwick {

namespace {

constexpr const char* lineEnd = "\r\n";

RecordError refuse(RecordError::Kind kind, std::string message) {
    return {kind, std::move(message)};
}

// Reads record fields in order and remembers the first reason for refusing the record.
class RecordParser {
public:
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
                 what + " is \"" + *field + "\", which is not a whole number from -32768 to 32767");
        }
        return value;
    }

    void fail(RecordError::Kind kind, std::string message) {
        if (!error) error = refuse(kind, std::move(message));
    }

    std::optional<RecordError> error;

private:
    FieldReader fields_;
};

std::optional<RecordedMove> readMove(RecordParser& in, int i,
                                     std::array<std::array<bool, 16>, 16>& used) {
    const std::string name = "move " + std::to_string(i);
    const auto c = in.number("the colour of " + name);
    if (!c) return std::nullopt;
    const auto x = in.number("the column of " + name);
    if (!x) return std::nullopt;
    const auto y = in.number("the row of " + name);
    if (!y) return std::nullopt;
    if (!onBoard(*x, *y)) {
        in.fail(RecordError::Kind::offBoard, name + " is on column " + std::to_string(*x) +
                                                 ", row " + std::to_string(*y) +
                                                 "; columns and rows run from 1 to 15");
        return std::nullopt;
    }
    if (used[*x][*y]) {
        in.fail(RecordError::Kind::cellUsedTwice, name + " is on column " + std::to_string(*x) +
                                                      ", row " + std::to_string(*y) +
                                                      ", which an earlier move already took");
        return std::nullopt;
    }
    used[*x][*y] = true;
    return RecordedMove{*c, *x, *y};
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
        out << printFormat(m.colour) << ' ' << printFormat(m.x) << ' ' << printFormat(m.y)
            << lineEnd;
    }
    out << "UserTurn" << lineEnd << printFormat(record.userColor) << lineEnd;
    out << "end" << lineEnd;
    return out.str();
}

RecordReadResult parseRecord(const std::string& text) {
    RecordParser in(text);
    in.text("the grid size label");
    const auto gridSize = in.number("the grid size");
    in.text("the piece number label");
    const auto pieceNumber = in.number("the piece number");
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

    GameRecord record;
    std::array<std::array<bool, 16>, 16> used{};
    for (int i = 1; i <= *count; ++i) {
        const auto move = readMove(in, i, used);
        if (!move) return *in.error;
        record.moves.push_back(*move);
    }
    const auto label = in.text("the user colour label");
    if (!label) return *in.error;
    if (*label == "UserTurn") {
        const auto colour = in.number("the user colour");
        if (!colour) return *in.error;
        record.userColor = *colour;
    }
    return record;
}

RecordReadResult readRecordFile(const std::filesystem::path& path) {
    auto read = readInputFile(path, maxRecordFileBytes);
    if (const auto* text = std::get_if<std::string>(&read)) return parseRecord(*text);
    const std::string file = "the file " + printableName(path.string());
    switch (std::get<InputFileError>(read)) {
        case InputFileError::tooLarge:
            return refuse(RecordError::Kind::tooLarge, file + " is larger than " +
                                                           byteCountText(maxRecordFileBytes) +
                                                           ", far more than a game record holds");
        case InputFileError::cannotRead:
            return refuse(RecordError::Kind::cannotOpen, file + " cannot be read");
        case InputFileError::cannotOpen:
            break;
    }
    return refuse(RecordError::Kind::cannotOpen, file + " cannot be opened for reading");
}

std::optional<RecordError> writeRecordFile(const std::filesystem::path& path,
                                           const GameRecord& record) {
    const auto cannotWrite = [&](const std::string& why) {
        return refuse(RecordError::Kind::cannotWrite,
                      "the game cannot be saved to " + printableName(path.string()) + ": " + why);
    };
    std::random_device seed;
    auto temporary = path;
    temporary += ".tmp" + std::to_string(seed());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return cannotWrite("the folder cannot be written to");
        file << formatRecord(record);
        file.flush();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return cannotWrite("writing failed");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return cannotWrite(error.message());
    }
    return std::nullopt;
}

}  // namespace tarnwick
