#include "tournament/ResultsFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "records/TextLines.h"
#include "records/WholeNumber.h"

namespace tarnwick {

namespace {

constexpr std::string_view startMark = "start Time: ";
constexpr std::string_view endMark = "End Time: ";
constexpr std::string_view usedMark = "Used Time (second): ";
constexpr std::string_view skipMark = " skipped: ";

bool isDigit(char ch) {
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A cycle line ends with one blank and then, per pairing, the scoring side's letter and the
// stone count in print format: " A 35 B 42 ... ". It is read from the end, because the file
// name in front of it may end in anything.
std::optional<CycleScores> cycleEntries(std::string_view line) {
    CycleScores scores{};
    for (int p = pairingCount - 1; p >= 0; --p) {
        if (line.empty() || line.back() != ' ') return std::nullopt;
        line.remove_suffix(1);
        std::size_t digits = 0;
        while (digits < line.size() && isDigit(line[line.size() - 1 - digits])) ++digits;
        const auto stones = wholeNumber<long long>(line.substr(line.size() - digits));
        line.remove_suffix(digits);
        if (!stones || *stones < 1 || *stones > maxStones || line.size() < 2) return std::nullopt;
        const char letter = line[line.size() - 2];
        if (line.back() != ' ' || (letter != 'A' && letter != 'B')) return std::nullopt;
        line.remove_suffix(2);
        scores[p] = {letter == 'A', static_cast<int>(*stones)};
    }
    if (line.empty() || line.back() != ' ') return std::nullopt;
    return scores;
}

// Fourteen counts in print format, separated by commas.
std::optional<WinCounts> countsEntries(std::string_view line) {
    WinCounts counts{};
    for (int p = 0; p < pairingCount; ++p) {
        const auto comma = line.find(',');
        if ((comma == std::string_view::npos) != (p == pairingCount - 1)) return std::nullopt;
        const auto count = wholeNumber<long long>(line.substr(0, comma));
        if (!count || *count < 0 || *count > 32767) return std::nullopt;
        counts[p] = static_cast<int>(*count);
        line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
    }
    return counts;
}

// Seconds as written with a decimal point, or a comma where the system writes one.
std::optional<double> seconds(std::string_view text) {
    std::string number(trimmed(text));
    for (char& ch : number) {
        if (ch == ',') ch = '.';
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

// A time of day as the system writes it: digits and colons, perhaps a dot or AM and PM.
bool isTimeOfDay(std::string_view text) {
    text = trimmed(text);
    return !text.empty() && isDigit(text.front()) &&
           text.find_first_not_of("0123456789:. AMPamp") == std::string_view::npos;
}

enum class LineKind { start, endTime, usedTime, skip, other };

// The kind of a line that is neither a cycle, header nor counts line. Any text may stand
// before the mark of a line, but the program's own text after it holds none of the other
// marks: the mark that comes last names the line. A start or end line must end with a time.
LineKind kindOf(std::string_view line, std::string_view& rest) {
    struct Mark {
        LineKind kind;
        std::string_view text;
        std::size_t at;
    };
    std::array<Mark, 4> marks{{{LineKind::start, startMark, 0},
                               {LineKind::endTime, endMark, 0},
                               {LineKind::usedTime, usedMark, 0},
                               {LineKind::skip, skipMark, 0}}};
    for (Mark& mark : marks) mark.at = line.rfind(mark.text);
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) {
        return a.at != std::string_view::npos && (b.at == std::string_view::npos || a.at > b.at);
    });
    for (const Mark& mark : marks) {
        if (mark.at == std::string_view::npos) break;
        rest = line.substr(mark.at + mark.text.size());
        const bool timed = mark.kind == LineKind::start || mark.kind == LineKind::endTime;
        if (!timed || isTimeOfDay(rest)) return mark.kind;
    }
    return LineKind::other;
}

// Takes the lines of a results file one at a time. Cycle, header and counts lines are known
// by how they end or by the whole line; the others by their marks.
class ResultsReader {
public:
    void read(std::string_view line) {
        ++number_;
        const auto scores = cycleEntries(line);
        const bool header = !scores && line.ends_with(pairingHeader);
        const auto counts = scores || header ? std::nullopt : countsEntries(line);
        std::string_view rest;
        const LineKind kind = scores || header || counts ? LineKind::other : kindOf(line, rest);
        if (kind == LineKind::start) {
            file_.runs.push_back({});
            run().firstLine = number_;
        } else if (file_.runs.empty() || run().finished) {
            return unread(line, "it is outside a run (a run begins with a start line)");
        } else if (scores) {
            run().cycles.push_back(*scores);
        } else if (counts) {
            run().counts = *counts;
        } else if (kind == LineKind::usedTime) {
            run().finished = true;
            run().usedSeconds = seconds(rest);
            if (!run().usedSeconds) unread(line, "its used time is not a number");
        } else if (kind == LineKind::skip) {
            ++run().skippedPositions;
        } else if (!header && kind != LineKind::endTime) {
            return unread(line, "it is none of the lines that a run writes");
        }
        run().lastLine = number_;
    }

    ResultsFile take() { return std::move(file_); }

private:
    ResultsRun& run() { return file_.runs.back(); }
    void unread(std::string_view line, std::string why) {
        file_.unread.push_back({number_, std::string(line), std::move(why)});
    }

    ResultsFile file_;
    int number_ = 0;
};

}  // namespace

bool ResultsRun::countsDisagree() const {
    if (!counts) return false;
    WinCounts added{};
    for (const CycleScores& cycle : cycles) {
        for (int p = 0; p < pairingCount; ++p) added[p] += cycle[p].forA ? 1 : 0;
    }
    return added != *counts;
}

ResultsFile readResults(std::string_view text) {
    ResultsReader reader;
    for (const std::string_view line : textLines(text)) reader.read(line);
    return reader.take();
}

}  // namespace tarnwick
