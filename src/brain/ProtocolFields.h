#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/Types.h"

namespace tarnwick::brain {

std::string_view trim(std::string_view text);
// The text in double quotes for a message that shows what it refuses: at most its first 32
// bytes, with quotes and backslashes escaped by a backslash and every byte that is not
// printable ASCII written as \xNN, so that a reply never holds a line end or a control byte.
std::string quoted(std::string_view text);

// A line split at its first blank: the word before it and the rest, both trimmed.
struct Words {
    std::string_view first;
    std::string_view rest;
};
Words splitFirstWord(std::string_view text);

// Exactly count whole numbers separated by commas, as in "7,7" or "7,7,1".
std::optional<std::vector<int>> parseNumbers(std::string_view text, std::size_t count);

// The cell at the managers' 0-based column and row, or why there is none.
std::variant<Cell, std::string> cellAt(int column, int row);
// The cell of an "X,Y" argument, or why it names none.
std::variant<Cell, std::string> readCell(std::string_view text);
// The managers' "X,Y" of a cell.
std::string protocolCell(Cell cell);

}  // namespace tarnwick::brain
