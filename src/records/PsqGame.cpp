/*
 * Converts between a game record and the text of a .psq file. Reading splits the text into lines,
 * takes the board size from the first, then feeds one line after another to a MoveList, which
 * refuses cells off the board or used twice. The text carries no colours, so both directions
 * derive them from the move number with sideToMove, and writing refuses a record that does not
 * follow that order.
 */
#include "records/PsqGame.h"

#include <cctype>
#include <optional>
#include <vector>

#include "records/MoveList.h"
#include "records/TextLines.h"
#include "records/WholeNumber.h"

namespace tarnwick {

namespace {

constexpr std::string_view firstWord = "Piskvorky";

RecordError malformed(std::string why) {
    return {RecordError::Kind::malformed, "the .psq file " + std::move(why)};
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The width and height that the first line gives after its first word: "15x15, ...".
std::optional<std::pair<int, int>> boardOf(std::string_view line) {
    // The caller must have checked that the line starts with firstWord; on a shorter line substr
    // would throw.
    line = trimmed(line.substr(firstWord.size()));
    const auto by = line.find('x');
    const auto end = line.find(',');
    if (by == std::string_view::npos || by > end) return std::nullopt;
    const auto width = wholeNumber(line.substr(0, by));
    // For "15x15, 11:11, 0" by is 2 and end is 5, so both parts are "15"; without a comma end is
    // npos and the height runs to the end of the line.
    const auto height = wholeNumber(line.substr(by + 1, end - by - 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

// A move line holds two or three whole numbers separated by commas: column, row, time.
std::optional<Cell> moveOf(std::string_view line) {
    std::vector<int> numbers;
    while (true) {
        const auto comma = line.find(',');
        // "8,9,120" gives 8, 9 and 120; an empty piece, as after the last comma of "8,9,", makes
        // the whole line no move.
        const auto number = wholeNumber(line.substr(0, comma));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    if (numbers.size() < 2 || numbers.size() > 3) return std::nullopt;
    return Cell{numbers[0], numbers[1]};
}

}  // namespace

bool looksLikePsq(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text.starts_with(firstWord);
}

RecordReadResult parsePsq(std::string_view text) {
    // A UTF-8 byte order mark would hide the first word.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const auto lines = textLines(text);
    if (lines.empty() || !lines.front().starts_with(firstWord)) {
        return malformed("does not begin with \"Piskvorky\" and the board size");
    }
    const auto board = boardOf(lines.front());
    if (!board) {
        return malformed("gives no board size such as \"15x15\" on its first line");
    }
    if (board->first != boardSize || board->second != boardSize) {
        return RecordError{RecordError::Kind::unsuitableBoard,
                           "the .psq game is on a " + std::to_string(board->first) + " x " +
                               std::to_string(board->second) +
                               " board; only 15 x 15 games can be loaded"};
    }
    MoveList moves;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto cell = moveOf(lines[i]);
        if (!cell) break;  // the lines after the moves
        // The number of moves gathered so far decides the colour, so the first move line is
        // black's.
        if (auto error = moves.add({sideToMove(moves.size() + 1), cell->x, cell->y})) {
            // lines[0] is the board line, so lines[i] is line i + 1 of the file.
            error->message += " (line " + std::to_string(i + 1) + ")";
            return *error;
        }
    }
    return moves.take();
}

GameText formatPsq(const GameRecord& record) {
    std::string out = "Piskvorky 15x15, 11:11, 0\r\n";
    for (std::size_t i = 0; i < record.moves.size(); ++i) {
        const RecordedMove& move = record.moves[i];
        const int n = static_cast<int>(i) + 1;
        // Read back, a move gets the colour of its place in the list, so any other colour would be
        // lost.
        if (move.colour != sideToMove(n)) {
            return RecordError{RecordError::Kind::malformed,
                               moveName(n) + " is not " +
                                   (sideToMove(n) == black ? "black's" : "white's") +
                                   "; a .psq file can only hold moves that alternate, black "
                                   "first"};
        }
        out += std::to_string(move.x) + ',' + std::to_string(move.y) + ",0\r\n";
    }
    return out;
}

}  // namespace tarnwick
