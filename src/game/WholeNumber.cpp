/*
 * Trims blanks from a text and accepts the rest only if all of it reads as a decimal int.
 */
#include "game/WholeNumber.h"

#include <charconv>

namespace tarnwick {

std::optional<int> wholeNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "2.5" stops at the point, short of end; a number too large for int sets error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace tarnwick
