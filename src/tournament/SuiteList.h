#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnwick {

// Why a test suite list cannot be used; message is the text to show the user.
struct SuiteListError {
    std::string message;
};

using SuiteListRead = std::variant<std::vector<std::string>, SuiteListError>;

// A list counts at most 32767 positions; this leaves 256 bytes for each of their paths.
inline constexpr std::size_t maxSuiteListBytes = std::size_t{8} << 20;

// The record paths that a test suite list names: a count, then that many paths, read field by
// field like a game record. A count below 1 names no position. The paths are kept as written;
// whether each names a playable position is for the suite to find out.
SuiteListRead readSuiteList(const std::filesystem::path& list);

// The same for the text of a list; its messages name the list as listName.
SuiteListRead parseSuiteList(std::string_view text, const std::string& listName);

}  // namespace tarnwick
