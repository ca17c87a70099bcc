/*
 * Reads a whole file into memory under a byte limit, checked against the reported size first and
 * again while reading, and words such limits for messages.
 */
#include "records/InputFile.h"

#include <array>
#include <fstream>
#include <system_error>

namespace tarnwick {

std::variant<std::string, InputFileError> readInputFile(const std::filesystem::path& path,
                                                        std::size_t maxBytes) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || std::filesystem::is_directory(status)) return InputFileError::cannotOpen;
    if (std::filesystem::is_regular_file(status)) {
        const auto size = std::filesystem::file_size(path, error);
        if (!error && size > maxBytes) return InputFileError::tooLarge;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return InputFileError::cannotOpen;

    std::string text;
    std::array<char, 1 << 16> chunk;
    // A read that meets the end of the file fails even if it got some bytes, so gcount() decides
    // whether there is a last piece to take.
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        const auto got = static_cast<std::size_t>(file.gcount());
        // text never exceeds maxBytes, so this subtraction cannot wrap.
        if (got > maxBytes - text.size()) return InputFileError::tooLarge;
        text.append(chunk.data(), got);
    }
    if (file.bad()) return InputFileError::cannotRead;
    return text;
}

std::string byteCountText(std::size_t bytes) {
    constexpr std::size_t kib = 1024, mib = kib * kib;
    // Only exact multiples get a larger unit: 1048576 gives "1 MiB", but 1536 leaves 512 over and
    // gives "1536 bytes".
    if (bytes >= mib && bytes % mib == 0) return std::to_string(bytes / mib) + " MiB";
    if (bytes >= kib && bytes % kib == 0) return std::to_string(bytes / kib) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace tarnwick
