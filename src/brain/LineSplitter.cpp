/*
 * Keeps the unfinished line in current_ from one feed to the next, so a line may come in many
 * pieces. append gathers the bytes or reports the line as overlong, and endLine then emits what
 * was gathered or just ends the skipping.
 */
#include "brain/LineSplitter.h"

namespace tarnwick::brain {

std::vector<InputLine> LineSplitter::feed(std::string_view bytes) {
    std::vector<InputLine> lines;
    while (!bytes.empty()) {
        // After "A\r" in one read and "\nB" in the next, the LF is dropped here, so no empty line
        // comes between A and B.
        if (afterCr_ && bytes.front() == '\n') bytes.remove_prefix(1);
        afterCr_ = false;
        const auto end = bytes.find_first_of("\r\n");
        append(bytes.substr(0, end), lines);
        if (end == std::string_view::npos) break;
        afterCr_ = bytes[end] == '\r';
        endLine(lines);
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<InputLine> LineSplitter::finish() {
    std::vector<InputLine> lines;
    if (!current_.empty()) endLine(lines);
    skipping_ = false;
    afterCr_ = false;
    if (lines.empty()) return std::nullopt;
    return std::move(lines.front());
}

void LineSplitter::append(std::string_view bytes, std::vector<InputLine>& lines) {
    if (skipping_) return;
    if (current_.size() + bytes.size() > maxLineLength) {
        lines.push_back({{}, true});
        current_.clear();
        current_.shrink_to_fit();
        skipping_ = true;
        return;
    }
    current_.append(bytes);
}

void LineSplitter::endLine(std::vector<InputLine>& lines) {
    if (skipping_) {
        skipping_ = false;
        return;
    }
    lines.push_back({std::move(current_), false});
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    current_.clear();
}

}  // namespace tarnwick::brain
