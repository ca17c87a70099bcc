/*
 * Reads a results file and prints its report, with optional CSV and SVG output. The file is read
 * whole under a size limit and parsed into runs and unread lines; the unread lines go to stderr,
 * and the runs feed the tables, the CSV and the chart. Failed reads and writes end as a RunError.
 */
#include <fstream>
#include <iostream>
#include <memory>
#include <variant>

#include "cli/CliError.h"
#include "cli/Commands.h"
#include "records/InputFile.h"
#include "records/Quoting.h"
#include "tournament/ResultsChart.h"
#include "tournament/ResultsReport.h"

namespace tarnwick::cli {

namespace {

// An empty csv or svg path means that this output was not asked for.
struct ReportOptions {
    std::string results = "result.txt";
    std::string csv;
    std::string svg;
};

// Far more than any number of tournaments writes, and little enough to hold in memory.
constexpr std::size_t maxResultsFileBytes = std::size_t{256} << 20;

std::string readWhole(const std::string& path) {
    auto read = readInputFile(path, maxResultsFileBytes);
    // Moving the text out avoids a second copy of what may be up to 256 MiB.
    if (auto* text = std::get_if<std::string>(&read)) return std::move(*text);
    const std::string name = printableName(path);
    // Size gets its own message, because such a file may well be readable; other errors share the
    // general one below.
    if (std::get<InputFileError>(read) == InputFileError::tooLarge) {
        throw RunError(name + " is larger than " + byteCountText(maxResultsFileBytes) +
                       ", more than a results file holds");
    }
    throw RunError(name + " cannot be read");
}

void writeWhole(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
        file << text;
        // Closing flushes the buffered text, so a write that fails only then still shows in the
        // stream's state. The test below therefore has to come after it, and it also catches a
        // file that could not be opened.
        file.close();
    }
    if (!file) throw RunError(printableName(path) + " cannot be written");
}

// Builds the chart's caption from the runs. Two runs with 5 cycles in total, at fourteen pairings
// a cycle, one of them unfinished, give "70 games in 2 runs, 1 cut short" after the file's name.
std::string chartCaption(const std::string& path, const ResultsFile& file) {
    long long games = 0;
    int cutShort = 0;
    for (const ResultsRun& run : file.runs) {
        // A cycle plays each pairing once, so its games are counted as pairingCount.
        games += static_cast<long long>(run.cycles.size()) * pairingCount;
        cutShort += run.finished ? 0 : 1;
    }
    std::string caption = printableName(path) + ": " + std::to_string(games) + " games in " +
                          std::to_string(file.runs.size()) +
                          (file.runs.size() == 1 ? " run" : " runs");
    if (cutShort > 0) caption += ", " + std::to_string(cutShort) + " cut short";
    return caption;
}

void runReport(const ReportOptions& options) {
    const ResultsFile file = readResults(readWhole(options.results));
    // These notes go to stderr, which keeps them out of a report redirected from stdout.
    for (const UnreadLine& line : file.unread) {
        std::cerr << "tarnwick-cli: " << printableName(options.results) << " line " << line.number
                  << " is passed over, " << line.why << ": " << quotedField(line.text) << '\n';
    }
    // The report is printed before the files are written, so it has been output even if one of
    // them fails.
    std::cout << reportText(file);
    if (!options.csv.empty()) writeWhole(options.csv, reportCsv(file));
    if (!options.svg.empty()) {
        writeWhole(options.svg,
                   resultsChart(summarize(file.runs), chartCaption(options.results, file)));
    }
}

}  // namespace

void addReportCommand(CLI::App& app) {
    auto options = std::make_shared<ReportOptions>();
    auto* command = app.add_subcommand(
        "report",
        "Reads every run of a results file and prints per pairing the games, the A side's\n"
        "wins, its score rate with a 95 % Wilson interval and the mean game length in\n"
        "stones, then the totals of each run and of all runs. A run without its used-time\n"
        "line is reported as cut short; lines that cannot be read are named on stderr.");
    command->add_option("RESULTS", options->results, "results file")->capture_default_str();
    command->add_option("--csv", options->csv, "also write the tables as CSV to FILE");
    command->add_option("--svg", options->svg,
                        "also draw the score rates of all runs as an SVG chart in FILE");
    command->callback([options] { runReport(*options); });
}

}  // namespace tarnwick::cli
