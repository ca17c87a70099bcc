/*
 * Runs the report command through the shell and checks its exit status, its output and error text
 * and the CSV and SVG files it writes. The input is either left by real tournament runs or
 * composed with the tournament's own line writers, so that wins and games are known beforehand.
 */
#include <gtest/gtest.h>

#include "TournamentFixture.h"
#include "support/ScratchCli.h"
#include "tournament/Pairings.h"
#include "tournament/ResultLines.h"

namespace tarnwick {
namespace {

using namespace testing;

class ReportCli : public ScratchCli {};

// A finished run, then one killed in the middle as a crash would end it, then a stray line.
TEST_F(ReportCli, ReportsRunsACrashCutShortAndNamesStrayLines) {
    ASSERT_EQ(cli("tournament --cycles 2 --seed 7 --jobs 2").status, 0);
    // The shell puts the run in the background, kills it after a second and passes on its status
    // through wait, which is above 128 for a process ended by a signal. The run needs enough
    // cycles to be still going by then.
    const auto killed =
        cli("tournament --cycles 1000 --seed 8 --jobs 2 & p=$!; sleep 1;"
            " kill -KILL $p; wait $p");
    ASSERT_NE(killed.status, 0);
    std::ofstream(in("result.txt"), std::ios::binary | std::ios::app) << "scribbled\r\n";
    const auto lines = linesOf(in("result.txt"));
    // Run 1 fills 7 lines: start, header, two cycles, counts, end time and used time. More than 9
    // in total leaves the killed run at least two before the stray one.
    ASSERT_GT(lines.size(), 9u);

    const auto report = cli("report --csv table.csv --svg chart.svg");
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("Run 1, lines 1 to 7: 2 cycles in "), std::string::npos)
        << report.out;
    const std::string secondRun = "Run 2, lines 8 to " + std::to_string(lines.size() - 1) + ":";
    EXPECT_NE(report.out.find(secondRun), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("; cut short (no used-time line)"), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("All 2 runs: "), std::string::npos) << report.out;
    EXPECT_EQ(report.err, "tarnwick-cli: result.txt line " + std::to_string(lines.size()) +
                              " is passed over, it is none of the lines that a run writes: "
                              "\"scribbled\"\n");

    const std::string csv = slurp(in("table.csv"));
    EXPECT_TRUE(csv.starts_with("run,pairing,name,games,a_wins,")) << csv;
    EXPECT_NE(csv.find("\n1,all,All pairings,28,"), std::string::npos) << csv;
    const std::string svg = slurp(in("chart.svg"));
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\"")) << svg;
    for (const Pairing& pairing : pairings) {
        // The angle brackets make the name the whole text of an element, so a longer label that
        // contains it does not count.
        std::string label = ">";
        label.append(pairing.name).append("<");
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    }
}

TEST_F(ReportCli, TheChartPlacesEachPairingByItsRate) {
    // Pairing p is won by A in p of 13 cycles, so the points move right from row to row.
    std::string text = startLine("", "10:00:00") + "\r\n" + headerLine("") + "\r\n";
    for (int c = 0; c < 13; ++c) {
        CycleScores scores{};
        for (int p = 0; p < pairingCount; ++p) scores[p] = {c < p, 20};
        text += cycleLine("", scores) + "\r\n";
    }
    writeText(in("a&b.txt"), text);
    ASSERT_EQ(cli("report 'a&b.txt' --svg chart.svg").status, 0);
    const std::string svg = slurp(in("chart.svg"));
    // 13 cycles of 14 pairings make 182 games, and the ampersand of the file name must be escaped
    // in XML.
    EXPECT_NE(svg.find("a&amp;b.txt: 182 games in 1 run, 1 cut short"), std::string::npos) << svg;
    double previous = -1;
    std::size_t at = 0;
    int points = 0;
    while ((at = svg.find("<circle cx=\"", at)) != std::string::npos) {
        // 12 is the length of the searched text, so stod starts at the number and stops at the
        // closing quote, and the next search moves on to the next circle.
        at += 12;
        const double x = std::stod(svg.substr(at));
        EXPECT_GT(x, previous) << "point " << points;
        previous = x;
        ++points;
    }
    EXPECT_EQ(points, pairingCount);
}

TEST_F(ReportCli, FailuresExitWithAMessage) {
    // A start line alone makes a readable file, so the two cases that name no input get as far as
    // writing.
    writeText(in("result.txt"), startLine("", "10:00:00") + "\r\n");
    const struct {
        const char* arguments;
        int status;
        const char* says;
    } cases[] = {
        {"report missing.txt", 1, "missing.txt cannot be read"},
        {"report --csv no-folder/t.csv", 1, "no-folder/t.csv cannot be written"},
        {"report --svg no-folder/c.svg", 1, "no-folder/c.svg cannot be written"},
        {"report a.txt b.txt", 2, "b.txt"},
    };
    for (const auto& c : cases) {
        const auto run = cli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.arguments << ": " << run.err;
    }
}

}  // namespace
}  // namespace tarnwick
