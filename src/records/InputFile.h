#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

namespace tarnwick {

// A game record holds at most 225 moves, a few kilobytes; anything past this is not a record.
inline constexpr std::size_t maxRecordFileBytes = std::size_t{1} << 20;

enum class InputFileError {
    cannotOpen,
    tooLarge,
    cannotRead,
};

// The whole text of an input file, refused once it passes maxBytes: a regular file by its size
// before anything is read, a device or a pipe after maxBytes + 1 bytes, so that /dev/zero is
// turned away as quickly as a huge file.
std::variant<std::string, InputFileError> readInputFile(const std::filesystem::path& path,
                                                        std::size_t maxBytes);

// A bound in the words of a message: "1 MiB", "8 MiB", "64 KiB", "100 bytes".
std::string byteCountText(std::size_t bytes);

}  // namespace tarnwick
