#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace tarnwick {

// The whole number that text holds, with blanks (spaces, tabs, line ends) around it allowed
// and nothing else; nullopt for any other text ("2.5", "x", "", "+3") and for a number beyond
// the range of Number.
template <std::integral Number = int>
std::optional<Number> wholeNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    Number value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace tarnwick
