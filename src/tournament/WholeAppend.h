#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// Why text could not be appended, and whether the file is as it was before.
struct AppendFailure {
    std::string why;
    bool cutBack = true;  // the file has its earlier length again
};

// Writes text at the end of the file, creating it if need be. When a write fails part way (a
// full disk, a file size limit) the file is cut back to the length it had before, so that it
// never ends in part of what was to be appended.
std::optional<AppendFailure> appendWhole(const std::filesystem::path& path, std::string_view text);

}  // namespace tarnwick
