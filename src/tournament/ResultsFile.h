#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Types.h"
#include "tournament/ResultLines.h"

namespace tarnwick {

// One run as a results file keeps it: the block of lines from its start line to its used-time
// line. A run that has no used-time line was cut short, by a crash or a kill.
struct ResultsRun {
    int firstLine = 0;  // line numbers count from 1
    int lastLine = 0;
    std::vector<CycleScores> cycles;
    int skippedPositions = 0;
    std::optional<WinCounts> counts;  // as the run's counts line gives them
    bool finished = false;            // its used-time line was read
    std::optional<double> usedSeconds;

    // Whether the counts line gives other A wins than the cycle lines add up to.
    bool countsDisagree() const;
};

// A line that is no part of a run, and why.
struct UnreadLine {
    int number = 0;
    std::string text;
    std::string why;
};

struct ResultsFile {
    std::vector<ResultsRun> runs;
    std::vector<UnreadLine> unread;
};

// Reads every run of a results file. Lines that belong to no run, or that are none of the
// lines a run writes, are listed as unread and otherwise passed over. Lines may end with CR LF
// or LF.
ResultsFile readResults(std::string_view text);

}  // namespace tarnwick
