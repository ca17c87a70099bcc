/*
 * Cuts a text into lines that are views into it, so the text must outlive the result.
 */
#include "records/TextLines.h"

namespace tarnwick {

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        // Without the test, npos + 1 would wrap to 0 and the loop would never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

}  // namespace tarnwick
