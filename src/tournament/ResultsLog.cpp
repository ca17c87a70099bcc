/*
 * Appends the lines of one run to its results file in batches. The calls must go from begin
 * through the cycles and skips to end, because begin starts the clock that end reads and addCycle
 * gathers the counts that end writes. Each batch passes through append, which remembers the first
 * failure and writes nothing after it.
 */
#include "tournament/ResultsLog.h"

#include "records/Quoting.h"
#include "tournament/WholeAppend.h"

namespace tarnwick {

// The view is kept by reference and must outlive the log.
ResultsLog::ResultsLog(std::filesystem::path path, GameView& view)
    : path_(std::move(path)), view_(view) {}

bool ResultsLog::begin(std::string_view fileName) {
    const std::string now = timeOfDay(std::chrono::system_clock::now());
    const bool written = append({startLine(fileName, now), headerLine(fileName)});
    started_ = std::chrono::steady_clock::now();
    return written;
}

bool ResultsLog::addCycle(std::string_view fileName, const CycleScores& scores) {
    // The wins are counted before the line is written, so they include this cycle even when the
    // write fails.
    for (int p = 0; p < pairingCount; ++p) {
        if (scores[p].forA) ++winsOfA_[p];
    }
    return append({cycleLine(fileName, scores)});
}

bool ResultsLog::addSkip(std::string_view fileName, std::string_view reason) {
    return append({skipLine(fileName, reason)});
}

bool ResultsLog::end(std::string_view fileName) {
    // A steady clock, unlike seconds since midnight, survives a run past midnight.
    const std::chrono::duration<float> used = std::chrono::steady_clock::now() - started_;
    const std::string now = timeOfDay(std::chrono::system_clock::now());
    return append(
        {countsLine(winsOfA_), endTimeLine(fileName, now), usedTimeLine(fileName, used.count())});
}

bool ResultsLog::append(std::initializer_list<std::string> lines) {
    if (failed_) return false;
    // The batch is joined first and handed over as one text, so that a failure concerns all of its
    // lines together.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const auto failure = appendWhole(path_, text);
    if (failure) {
        failed_ = true;
        const std::string state = failure->cutBack ? "it is left as it was before these lines"
                                                   : "it may end in part of a line";
        view_.showMessage("The results file " + printableName(path_.string()) +
                              " cannot be written (" + failure->why + "); " + state +
                              ", and the run stops here.",
                          MessageButtons::ok, MessageTitle::application);
    }
    return !failed_;
}

}  // namespace tarnwick
