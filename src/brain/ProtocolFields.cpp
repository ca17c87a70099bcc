/*
 * Turns protocol arguments into numbers and cells, and cells back into text. readCell goes through
 * parseNumbers and then cellAt, and a failure in either comes back as a message in place of the
 * cell. The protocol counts from 0 and Cell from 1, so cellAt adds one and protocolCell takes it
 * off: "7,7" is Cell{8, 8}.
 */
#include "brain/ProtocolFields.h"

#include "board/Types.h"
#include "records/WholeNumber.h"

namespace tarnwick::brain {

namespace {

constexpr std::string_view blanks = " \t\r\n";

}  // namespace

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string quoted(std::string_view text) {
    constexpr std::size_t longest = 32;
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string result(1, '"');
    for (const char c : text.substr(0, longest)) {
        // Where char is signed, a byte such as 0xE9 would be negative and give a negative index
        // into hexDigits; as unsigned it is written \xE9.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result.append(1, '\\').append(1, c);
        } else if (byte >= 0x20 && byte < 0x7F) {
            result.push_back(c);
        } else {
            result.append("\\x").append(1, hexDigits[byte >> 4]).append(1, hexDigits[byte & 15]);
        }
    }
    // The dots stand outside the closing quote, so they cannot be taken for part of the input.
    return result.append(text.size() > longest ? "\"..." : "\"");
}

Words splitFirstWord(std::string_view text) {
    text = trim(text);
    const auto blank = text.find_first_of(blanks);
    // Both words are views into the caller's text and are valid only as long as it is.
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), trim(text.substr(blank))};
}

std::optional<std::vector<int>> parseNumbers(std::string_view text, std::size_t count) {
    std::vector<int> numbers;
    while (numbers.size() < count) {
        const auto comma = text.find(',');
        const bool last = numbers.size() + 1 == count;
        // The last number runs to the end: a comma there is one field too many.
        const auto number = wholeNumber(last ? text : text.substr(0, comma));
        // The missing comma must be caught before the cut below: for "7" with count 2, npos + 1
        // wraps to 0, nothing would be removed and the same 7 would be read twice.
        if (!number || (!last && comma == std::string_view::npos)) return std::nullopt;
        numbers.push_back(*number);
        if (!last) text.remove_prefix(comma + 1);
    }
    return numbers;
}

std::variant<Cell, std::string> cellAt(int column, int row) {
    const Cell cell{column + 1, row + 1};
    // The message gives the manager's own numbers, not the shifted ones.
    if (!onBoard(cell.x, cell.y)) {
        return std::to_string(column) + "," + std::to_string(row) +
               " is off the board; columns and rows run from 0 to 14";
    }
    return cell;
}

std::variant<Cell, std::string> readCell(std::string_view text) {
    const auto numbers = parseNumbers(text, 2);
    if (!numbers) return quoted(text) + " is not a cell X,Y";
    return cellAt((*numbers)[0], (*numbers)[1]);
}

std::string protocolCell(Cell cell) {
    return std::to_string(cell.x - 1) + "," + std::to_string(cell.y - 1);
}

}  // namespace tarnwick::brain
