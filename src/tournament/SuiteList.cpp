#include "tournament/SuiteList.h"

#include <fstream>
#include <sstream>

#include "records/FieldReader.h"

namespace tarnwick {

std::variant<std::vector<std::string>, SuiteListError> readSuiteList(
    const std::filesystem::path& list) {
    const std::string name = "The test suite list " + list.string();
    std::ifstream file(list, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    if (!file || file.bad()) return SuiteListError{name + " cannot be read."};

    const std::string content = text.str();
    FieldReader fields(content);
    const auto countField = fields.numberField();
    const auto count = countField ? parseInteger16(*countField) : std::nullopt;
    if (!count) return SuiteListError{name + " does not begin with the number of positions."};

    std::vector<std::string> paths;
    while (static_cast<int>(paths.size()) < *count) {
        auto path = fields.textField();
        if (!path) {
            return SuiteListError{name + " names " + std::to_string(*count) +
                                  " positions but holds only " + std::to_string(paths.size()) +
                                  " paths."};
        }
        paths.push_back(std::move(*path));
    }
    return paths;
}

}  // namespace tarnwick
