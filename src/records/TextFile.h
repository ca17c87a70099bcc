#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "records/GameRecord.h"

namespace tarnwick {

// The whole text of a game file, or why it cannot be read.
std::variant<std::string, RecordError> readGameText(const std::filesystem::path& path);

// Replaces the file at path with text through a temporary file beside it, so that a failed
// save leaves the earlier file as it was.
std::optional<RecordError> saveGameText(const std::filesystem::path& path, std::string_view text);

}  // namespace tarnwick
