#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/GameView.h"
#include "tournament/ResultLines.h"

namespace tarnwick {

// The results file of one run, always appended to. Each batch of lines is opened, written and
// closed at once, so that every finished line is on disk before the next one is played. A
// batch that cannot be written whole is taken out of the file again and reported through the
// view; every call returns false from then on.
class ResultsLog {
public:
    ResultsLog(std::filesystem::path path, GameView& view);

    // The start time and header lines; the used time is counted from here.
    bool begin(std::string_view fileName);
    // A cycle's line; its A wins are added to the counts.
    bool addCycle(std::string_view fileName, const CycleScores& scores);
    bool addSkip(std::string_view fileName, std::string_view reason);
    // The counts, end time and used time lines.
    bool end(std::string_view fileName);

    const WinCounts& winsOfA() const { return winsOfA_; }

private:
    bool append(std::initializer_list<std::string> lines);

    std::filesystem::path path_;
    GameView& view_;
    WinCounts winsOfA_{};
    std::chrono::steady_clock::time_point started_;
    bool failed_ = false;
};

}  // namespace tarnwick
