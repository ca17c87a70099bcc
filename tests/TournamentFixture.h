#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "records/GameRecord.h"
#include "support/CommandRunner.h"
#include "support/RecordingView.h"
#include "tournament/Tournament.h"

namespace tarnwick::testing {

using test::RecordingView;

// The lines of a results file. Every line must end with CR LF.
inline std::vector<std::string> linesOf(const std::filesystem::path& path) {
    const std::string text = slurp(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "the last line has no CR LF";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        EXPECT_EQ(lines.back().find('\n'), std::string::npos) << "a bare line feed";
        start = end + 2;
    }
    return lines;
}

// The lines that do not change from run to run: all but the three timing lines.
inline std::vector<std::string> untimedLines(const std::filesystem::path& path) {
    std::vector<std::string> kept;
    for (auto& line : linesOf(path)) {
        const bool timing = line.find("start Time: ") != std::string::npos ||
                            line.find("End Time: ") != std::string::npos ||
                            line.find("Used Time (second): ") != std::string::npos;
        if (!timing) kept.push_back(std::move(line));
    }
    return kept;
}

// Whether text has the shape of pattern, in which '#' stands for one or more digits and '@'
// for the letter A or B; every other character stands for itself.
inline bool matches(std::string_view text, std::string_view pattern) {
    std::size_t at = 0;
    for (const char p : pattern) {
        if (p == '#') {
            const std::size_t start = at;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
            if (at == start) return false;
        } else if (at < text.size() &&
                   (p == '@' ? text[at] == 'A' || text[at] == 'B' : text[at] == p)) {
            ++at;
        } else {
            return false;
        }
    }
    return at == text.size();
}

inline std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The shapes of the results file's lines, after the file name they begin with.
inline bool isStartLine(std::string_view line) {
    return matches(line, "start Time: #:#:#") && line.size() == 20;
}
inline bool isEndLine(std::string_view line) {
    return matches(line, "End Time: #:#:#") && line.size() == 18;
}
inline bool isUsedTimeLine(std::string_view line) {
    return matches(line, "Used Time (second):  # ") || matches(line, "Used Time (second):  #.# ");
}
inline bool isCycleLine(std::string_view line) {
    return matches(line, " " + repeated("@ # ", 14));
}
inline bool isCountsLine(std::string_view line) {
    return matches(line, repeated(" # ,", 13) + " # ");
}

// The letter and stone count of each pairing in the entries of a cycle line.
inline std::vector<std::pair<char, int>> entriesOf(const std::string& entries) {
    std::vector<std::pair<char, int>> found;
    std::istringstream in(entries);
    char letter = '?';
    int stones = 0;
    while (in >> letter >> stones) found.emplace_back(letter, stones);
    return found;
}

// Positions whose games end within a move or a few, so that fourteen of them are quick.
inline GameRecord blackToFinishFour() {
    // Black's open four on row 3, four white stones far away: black completes five at once.
    return {{{1, 3, 3},
             {-1, 10, 10},
             {1, 4, 3},
             {-1, 12, 10},
             {1, 5, 3},
             {-1, 10, 13},
             {1, 6, 3},
             {-1, 13, 13}},
            1};
}

inline GameRecord whiteToFinishFour() {
    // Odd number of stones: white moves first and completes its four on row 12.
    return {{{1, 9, 3},
             {-1, 3, 12},
             {1, 12, 5},
             {-1, 4, 12},
             {1, 14, 3},
             {-1, 5, 12},
             {1, 9, 7},
             {-1, 6, 12},
             {1, 13, 8}},
            -1};
}

inline GameRecord blackOpenThree() {
    // A short but real game: black's open three against three scattered white stones.
    return {{{1, 7, 7}, {-1, 3, 12}, {1, 8, 7}, {-1, 12, 3}, {1, 9, 7}, {-1, 12, 12}}, 1};
}

// Every window holds both colours and four cells are empty: the next stone ends the game
// drawn.
inline GameRecord drawnBoard() {
    GameRecord record;
    for (int x = 1; x <= boardSize; ++x) {
        for (int y = 1; y <= boardSize; ++y) {
            if ((x - 1) * boardSize + (y - 1) < 4) continue;
            const int c = ((x + y) % 2 == 0) == ((x / 2) % 2 == 0) ? black : white;
            record.moves.push_back({c, x, y});
        }
    }
    return record;
}

inline std::filesystem::path writeRecord(const std::filesystem::path& path,
                                         const GameRecord& record) {
    EXPECT_FALSE(writeRecordFile(path, record).has_value());
    return path;
}

inline std::filesystem::path writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A test suite list: the count, then one path a line.
inline std::filesystem::path writeSuiteList(const std::filesystem::path& path,
                                            const std::vector<std::string>& entries) {
    std::string text = std::to_string(entries.size()) + "\r\n";
    for (const auto& entry : entries) text += entry + "\r\n";
    return writeText(path, text);
}

// Follows a run's progress and asks to stop once stopAfter games are done (never when 0).
class ProgressLog : public TournamentObserver {
public:
    explicit ProgressLog(long long stopAfter = 0) : stopAfter_(stopAfter) {}
    void progressed(long long gamesDone, long long gamesTotal) override {
        done.push_back(gamesDone);
        total = gamesTotal;
    }
    bool stopRequested() override {
        return stopAfter_ > 0 && !done.empty() && done.back() >= stopAfter_;
    }

    std::vector<long long> done;
    long long total = -1;

private:
    long long stopAfter_;
};

// A game as the window starts it, on a view that records what it is shown.
struct TournamentGame {
    TournamentGame() { game.startUp(); }
    RecordingView view;
    Game game{view};
};

}  // namespace tarnwick::testing
