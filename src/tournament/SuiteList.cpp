/*
 * Reads a test suite list into record paths, or into an error text ready to show. One function
 * loads the file within a size limit and hands its text to the other, which takes a count and then
 * that many fields.
 */
#include "tournament/SuiteList.h"

#include "records/FieldReader.h"
#include "records/InputFile.h"
#include "records/Quoting.h"

namespace tarnwick {

SuiteListRead readSuiteList(const std::filesystem::path& list) {
    const std::string name = "The test suite list " + printableName(list.string());
    auto read = readInputFile(list, maxSuiteListBytes);
    if (const auto* text = std::get_if<std::string>(&read)) return parseSuiteList(*text, name);
    if (std::get<InputFileError>(read) == InputFileError::tooLarge) {
        return SuiteListError{name + " is larger than " + byteCountText(maxSuiteListBytes) +
                              ", far more than the paths of 32767 positions need."};
    }
    return SuiteListError{name + " cannot be read."};
}

SuiteListRead parseSuiteList(std::string_view text, const std::string& listName) {
    FieldReader fields(text);
    const auto countField = fields.numberField();
    // A missing first field and one that is no 16-bit integer end in the same message.
    const auto count = countField ? parseInteger16(*countField) : std::nullopt;
    if (!count) {
        return SuiteListError{listName + " does not begin with the number of positions."};
    }

    std::vector<std::string> paths;
    // The count alone decides where reading stops, so anything after the last path is ignored. The
    // size is cast to int to keep the comparison signed: a count of -1 then reads nothing.
    while (static_cast<int>(paths.size()) < *count) {
        auto path = fields.textField();
        if (!path) {
            return SuiteListError{listName + " names " + std::to_string(*count) +
                                  " positions but holds only " + std::to_string(paths.size()) +
                                  " paths."};
        }
        paths.push_back(std::move(*path));
    }
    return paths;
}

}  // namespace tarnwick
