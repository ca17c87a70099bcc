#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace tarnwick {

// Why a test suite list cannot be used; message is the text to show the user.
struct SuiteListError {
    std::string message;
};

// The record paths that a test suite list names: a count, then that many paths, read field by
// field like a game record. A count below 1 names no position.
std::variant<std::vector<std::string>, SuiteListError> readSuiteList(
    const std::filesystem::path& list);

}  // namespace tarnwick
