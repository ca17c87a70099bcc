#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::brain {

// The longest line the brain keeps; a manager's longest command is a few dozen bytes.
constexpr std::size_t maxLineLength = std::size_t{1} << 20;

// One line of the manager's input without its line end, or the mark of a line too long to keep.
struct InputLine {
    std::string text;
    bool overlong = false;
    bool operator==(const InputLine&) const = default;
};

// Cuts the manager's byte stream into lines at CR, LF or CR LF, whichever the manager uses, even
// when a line end is split between two reads. A line longer than maxLineLength is reported once,
// as soon as it passes the bound, and the rest of it is skipped, so memory stays bounded.
class LineSplitter {
public:
    // The lines that these bytes complete.
    std::vector<InputLine> feed(std::string_view bytes);
    // At the end of the input: the last line, when it has no line end.
    std::optional<InputLine> finish();

private:
    void append(std::string_view bytes, std::vector<InputLine>& lines);
    void endLine(std::vector<InputLine>& lines);

    std::string current_;
    bool afterCr_ = false;   // an LF right after a CR ends no second line
    bool skipping_ = false;  // in the rest of an overlong line
};

}  // namespace tarnwick::brain
