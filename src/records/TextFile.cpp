/*
 * Loads and saves game files, turning each failure into a RecordError whose text names the file.
 * Loading rests on readInputFile and its size limit. Saving writes a temporary file and then
 * renames it over the target, which is touched by that last step only.
 */
#include "records/TextFile.h"

#include <fstream>
#include <random>
#include <system_error>

#include "records/InputFile.h"
#include "records/Quoting.h"

namespace tarnwick {

std::variant<std::string, RecordError> readGameText(const std::filesystem::path& path) {
    auto read = readInputFile(path, maxRecordFileBytes);
    if (auto* text = std::get_if<std::string>(&read)) return std::move(*text);
    const std::string file = "the file " + printableName(path.string());
    switch (std::get<InputFileError>(read)) {
        case InputFileError::tooLarge:
            return RecordError{RecordError::Kind::tooLarge,
                               file + " is larger than " + byteCountText(maxRecordFileBytes) +
                                   ", far more than a game record holds"};
        case InputFileError::cannotRead:
            return RecordError{RecordError::Kind::cannotOpen, file + " cannot be read"};
        case InputFileError::cannotOpen:
            break;
    }
    return RecordError{RecordError::Kind::cannotOpen, file + " cannot be opened for reading"};
}

std::optional<RecordError> saveGameText(const std::filesystem::path& path, std::string_view text) {
    const auto cannotWrite = [&](const std::string& why) {
        return RecordError{
            RecordError::Kind::cannotWrite,
            "the game cannot be saved to " + printableName(path.string()) + ": " + why};
    };
    std::random_device seed;
    auto temporary = path;
    // Appended to the full path, so the temporary file lies in the target's folder and the rename
    // need not cross file systems.
    temporary += ".tmp" + std::to_string(seed());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return cannotWrite("the folder cannot be written to");
        file << text;
        // Text may still sit in the stream's buffer; flushing here lets the check below notice a
        // full disk.
        file.flush();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return cannotWrite("writing failed");
        }
    }
    // The stream was closed at the end of its block; some systems refuse to rename a file that is
    // still open.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return cannotWrite(error.message());
    }
    return std::nullopt;
}

}  // namespace tarnwick
