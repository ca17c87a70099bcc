#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/CliError.h"
#include "cli/Commands.h"
#include "tournament/ResultsChart.h"
#include "tournament/ResultsReport.h"

namespace tarnwick::cli {

namespace {

struct ReportOptions {
    std::string results = "result.txt";
    std::string csv;
    std::string svg;
};

std::string readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    if (!file || file.bad()) throw RunError(path + " cannot be read");
    return text.str();
}

void writeWhole(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
        file << text;
        file.close();
    }
    if (!file) throw RunError(path + " cannot be written");
}

// A line of the file as a message shows it: quoted, shortened, with control characters as
// escapes, so that whatever the file holds cannot garble the terminal.
std::string quotedLine(const std::string& line) {
    constexpr std::size_t shown = 60;
    std::string out = "\"";
    for (std::size_t i = 0; i < line.size() && i < shown; ++i) {
        const unsigned char ch = static_cast<unsigned char>(line[i]);
        if (ch < 0x20 || ch == 0x7f || ch == '"' || ch == '\\') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", ch);
            out += escape;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + (line.size() > shown ? "\"..." : "\"");
}

std::string chartCaption(const std::string& path, const ResultsFile& file) {
    long long games = 0;
    int cutShort = 0;
    for (const ResultsRun& run : file.runs) {
        games += static_cast<long long>(run.cycles.size()) * pairingCount;
        cutShort += run.finished ? 0 : 1;
    }
    std::string caption = path + ": " + std::to_string(games) + " games in " +
                          std::to_string(file.runs.size()) +
                          (file.runs.size() == 1 ? " run" : " runs");
    if (cutShort > 0) caption += ", " + std::to_string(cutShort) + " cut short";
    return caption;
}

void runReport(const ReportOptions& options) {
    const ResultsFile file = readResults(readWhole(options.results));
    for (const UnreadLine& line : file.unread) {
        std::cerr << "tarnwick-cli: " << options.results << " line " << line.number
                  << " is passed over, " << line.why << ": " << quotedLine(line.text) << '\n';
    }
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
