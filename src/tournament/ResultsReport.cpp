/*
 * Turns the runs of a results file into a text report or comma-separated values. Both summarize
 * each run, then write a row per pairing and one for the total, numbering runs and pairings from
 * 1. The text report adds a table over all runs only when there are several, while the
 * comma-separated one always ends with the rows for all runs, even for a file without any.
 */
#include "tournament/ResultsReport.h"

#include <cstdio>

#include "tournament/Pairings.h"
#include "tournament/ResultsSummary.h"

namespace tarnwick {

namespace {

// Output beyond 255 characters is cut off.
template <class... Args>
std::string formatted(const char* format, Args... args) {
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

// The rate is a fraction, and the width of 5 has room for 100.0, so the columns stay aligned over
// the whole range.
std::string percent(double rate) {
    return formatted("%5.1f %%", 100 * rate);
}

std::string tableRow(const std::string& number, std::string_view name, const GameTally& t) {
    // The name's length is passed along because a string_view need not end in a null byte, and
    // printf wants that length as an int. Names under 16 characters are padded; longer ones are
    // kept whole and push the columns to the right.
    std::string row = formatted("%3s  %-16.*s %7lld %7lld", number.c_str(),
                                static_cast<int>(name.size()), name.data(), t.games, t.winsOfA);
    // Dashes keep a pairing without games from looking like one that lost them all.
    if (t.games == 0) return row + "        -               -               -\n";
    const ScoreInterval interval = t.interval();
    return row + "  " + percent(t.scoreRate()) + "  " + percent(interval.low) + " to " +
           percent(interval.high) + formatted("  %11.1f\n", t.meanStones());
}

std::string table(const ResultsSummary& summary) {
    std::string text =
        "  #  Pairing            Games  A wins  A score   95 % interval         Mean stones\n";
    for (int p = 0; p < pairingCount; ++p) {
        text += tableRow(std::to_string(p + 1), pairings[p].name, summary.pairings[p]);
    }
    return text + tableRow("", "All pairings", summary.total);
}

std::string runHeading(int number, const ResultsRun& run) {
    std::string text = "Run " + std::to_string(number) + ", lines " +
                       std::to_string(run.firstLine) + " to " + std::to_string(run.lastLine) +
                       ": " + std::to_string(run.cycles.size()) + " cycles";
    if (run.skippedPositions > 0) {
        text += ", " + std::to_string(run.skippedPositions) + " positions skipped";
    }
    // A finished run whose used time could not be read as a number gets neither addition.
    if (!run.finished) {
        text += "; cut short (no used-time line)";
    } else if (run.usedSeconds) {
        text += formatted(" in %.1f seconds", *run.usedSeconds);
    }
    if (run.countsDisagree()) text += "; its counts line differs from its cycle lines";
    return text + "\n";
}

// There are no dashes here: without games the rate is 0 and the interval 0 to 1, so the row still
// has nine fields, all figures numeric. The name is written without quotes and so must not contain
// a comma.
std::string csvRow(const std::string& run, const std::string& pairing, std::string_view name,
                   const GameTally& t) {
    const ScoreInterval interval = t.interval();
    return run + ',' + pairing + ',' + std::string(name) +
           formatted(",%lld,%lld,%.6f,%.6f,%.6f,%.3f\n", t.games, t.winsOfA, t.scoreRate(),
                     interval.low, interval.high, t.meanStones());
}

std::string csvRows(const std::string& run, const ResultsSummary& summary) {
    std::string text;
    for (int p = 0; p < pairingCount; ++p) {
        text += csvRow(run, std::to_string(p + 1), pairings[p].name, summary.pairings[p]);
    }
    return text + csvRow(run, "all", "All pairings", summary.total);
}

}  // namespace

std::string reportText(const ResultsFile& file) {
    if (file.runs.empty()) return "No run in the file.\n";
    std::string text;
    for (std::size_t r = 0; r < file.runs.size(); ++r) {
        if (r > 0) text += '\n';
        text += runHeading(static_cast<int>(r + 1), file.runs[r]);
        text += table(summarize(file.runs[r]));
    }
    if (file.runs.size() > 1) {
        const ResultsSummary all = summarize(file.runs);
        text += "\nAll " + std::to_string(file.runs.size()) +
                " runs: " + std::to_string(all.cycles) + " cycles\n";
        text += table(all);
    }
    return text;
}

std::string reportCsv(const ResultsFile& file) {
    std::string text =
        "run,pairing,name,games,a_wins,score_rate,interval_low,interval_high,mean_stones\n";
    for (std::size_t r = 0; r < file.runs.size(); ++r) {
        text += csvRows(std::to_string(r + 1), summarize(file.runs[r]));
    }
    return text + csvRows("all", summarize(file.runs));
}

}  // namespace tarnwick
