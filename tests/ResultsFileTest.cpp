/*
 * Checks the way from the text of a results file to its runs, their sums and the printed reports,
 * and the interval that goes with a score rate. The helpers compose the text with the line writers
 * of the tournament, so the parser is held to the format that is really written. The tests then
 * damage, move or replace single lines and expect the rest to be read as before. Line numbers in
 * the expectations follow from the layout: a finished run of n cycles takes n + 5 lines, one cut
 * short n + 2.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tournament/ResultsFile.h"
#include "tournament/ResultsReport.h"
#include "tournament/ResultsSummary.h"
#include "tournament/ScoreInterval.h"

namespace tarnwick {
namespace {

// A cycle in which pairing p is scored by A exactly when aWins says so and lasts stones[p].
CycleScores cycle(const std::string& aWins, int stones = 20) {
    // The string needs one letter for each pairing, and any letter but A counts as a loss for A.
    // The stones grow with the index, from 20 to 33 by default, so that a mix-up of two pairings
    // shows in the sums.
    CycleScores scores{};
    for (int p = 0; p < pairingCount; ++p) scores[p] = {aWins[p] == 'A', stones + p};
    return scores;
}

// The lines of a run as the tournament writes them, each ended by CR LF.
std::string runText(const std::string& fileName, const std::vector<CycleScores>& cycles,
                    bool finished = true) {
    std::string text = startLine(fileName, "10:00:00") + "\r\n" + headerLine(fileName) + "\r\n";
    WinCounts counts{};
    for (const CycleScores& scores : cycles) {
        text += cycleLine(fileName, scores) + "\r\n";
        // The counts come from the same scores as the cycle lines, so an unaltered run agrees with
        // its own counts line.
        for (int p = 0; p < pairingCount; ++p) counts[p] += scores[p].forA ? 1 : 0;
    }
    // Without the counts, end time and used time lines the run looks as if it had been interrupted
    // after its last cycle.
    if (!finished) return text;
    return text + countsLine(counts) + "\r\n" + endTimeLine(fileName, "10:05:00") + "\r\n" +
           usedTimeLine(fileName, 300.5f) + "\r\n";
}

const std::string allA(pairingCount, 'A');
const std::string allB(pairingCount, 'B');
// A wins the pairings with index 0 to 6 and loses those from 7 to 13. The length must match
// pairingCount.
const std::string halves = "AAAAAAABBBBBBB";

TEST(ResultsFile, ReadsTwoRunsAndOneCutShort) {
    const std::string text = runText("", {cycle(allA), cycle(halves)}) +
                             runText("suite/pos.txt", {cycle(allB, 9)}) +
                             runText("", {cycle(allA), cycle(allA), cycle(allB)}, false);
    const ResultsFile file = readResults(text);
    ASSERT_EQ(file.runs.size(), 3u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(file.unread.empty()) << file.unread.front().number;

    const ResultsRun& first = file.runs[0];
    EXPECT_EQ(first.firstLine, 1);
    EXPECT_EQ(first.lastLine, 7);
    EXPECT_TRUE(first.finished);
    ASSERT_TRUE(first.usedSeconds.has_value());
    EXPECT_DOUBLE_EQ(*first.usedSeconds, 300.5);
    EXPECT_EQ(first.cycles, (std::vector{cycle(allA), cycle(halves)}));
    EXPECT_FALSE(first.countsDisagree());

    EXPECT_EQ(file.runs[1].firstLine, 8);
    EXPECT_EQ(file.runs[1].cycles, std::vector{cycle(allB, 9)});

    const ResultsRun& cut = file.runs[2];
    EXPECT_FALSE(cut.finished);
    EXPECT_FALSE(cut.counts.has_value());
    EXPECT_EQ(cut.firstLine, 14);
    EXPECT_EQ(cut.lastLine, 18);
    EXPECT_EQ(cut.cycles.size(), 3u);
}

TEST(ResultsFile, AFileNameNeverHidesALine) {
    // Suite positions are named by paths, and a path may hold any of the marks of other lines.
    for (const std::string name : {"start Time: 1", "x skipped: y", "Used Time (second):  2 ",
                                   "End Time: 3 A 9 ", " 1 , 2 ", "start Time: 10:00:00"}) {
        // The name goes into the start, header, cycle, end time and used time lines, so each of
        // these has to be recognized with the misleading text in it.
        const ResultsFile file = readResults(runText(name, {cycle(halves), cycle(allB)}));
        ASSERT_EQ(file.runs.size(), 1u) << name;
        EXPECT_TRUE(file.unread.empty()) << name << ": line " << file.unread.front().number;
        EXPECT_EQ(file.runs[0].cycles, (std::vector{cycle(halves), cycle(allB)})) << name;
        EXPECT_TRUE(file.runs[0].finished) << name;
    }
}

TEST(ResultsFile, NamesTheLinesItCannotReadAndReadsOn) {
    const std::string good = cycleLine("", cycle(allA));
    std::string wrongLetter = good;
    wrongLetter[1] = 'C';
    std::string tooManyStones = good;
    // The last pairing of this cycle lasts 20 + 13 = 33 stones, and rfind picks that number at the
    // end of the line. A count of 226 there is refused although the line is otherwise well formed.
    tooManyStones.replace(tooManyStones.rfind("33"), 2, "226");
    const struct {
        std::string line;
        const char* why;
    } cases[] = {
        {"garbage", "none of the lines"},
        {good.substr(0, good.size() - 12), "none of the lines"},  // cut off by a crash
        {wrongLetter, "none of the lines"},
        {tooManyStones, "none of the lines"},
        {"", "none of the lines"},
        {"start Time: soon", "none of the lines"},
    };
    for (const auto& c : cases) {
        // The bad line stands second, where a header would be, and a good cycle follows it. The
        // single unread line expected below also shows that a run is accepted without header,
        // counts and end time.
        const std::string text = startLine("", "10:00:00") + "\r\n" + c.line + "\r\n" + good +
                                 "\r\n" + usedTimeLine("", 1.0f) + "\r\n";
        const ResultsFile file = readResults(text);
        ASSERT_EQ(file.unread.size(), 1u) << c.line;
        EXPECT_EQ(file.unread[0].number, 2) << c.line;
        EXPECT_EQ(file.unread[0].text, c.line);
        EXPECT_NE(file.unread[0].why.find(c.why), std::string::npos) << file.unread[0].why;
        ASSERT_EQ(file.runs.size(), 1u) << c.line;
        EXPECT_EQ(file.runs[0].cycles, std::vector{cycle(allA)}) << c.line;
    }
}

TEST(ResultsFile, LinesOutsideARunAreNamed) {
    const std::string text = "before\n" + runText("", {cycle(allA)}) + cycleLine("", cycle(allB)) +
                             "\n" + runText("", {cycle(halves)});
    const ResultsFile file = readResults(text);
    ASSERT_EQ(file.unread.size(), 2u);
    EXPECT_EQ(file.unread[0].number, 1);
    EXPECT_EQ(file.unread[1].number, 8);
    EXPECT_NE(file.unread[1].why.find("outside a run"), std::string::npos);
    ASSERT_EQ(file.runs.size(), 2u);
    EXPECT_EQ(file.runs[1].cycles, std::vector{cycle(halves)});
}

TEST(ResultsFile, KeepsSkipsCountsAndCommaDecimals) {
    std::string text = runText("", {cycle(allA)});
    WinCounts counts{};
    counts.fill(1);
    // One cycle won by A throughout gives a count of 1 for each pairing, which is how the counts
    // line is found. The skip line has to go in before that line is replaced, as the search would
    // fail afterwards.
    text.insert(text.find(countsLine(counts)), skipLine("bad.txt", "it cannot be read") + "\r\n");
    // Zeros now contradict the cycle that A won. The parser must keep the counts as written and
    // leave the contradiction to countsDisagree, not list the line as unread.
    text.replace(text.find(countsLine(counts)), countsLine(counts).size(), countsLine({}));
    text.replace(text.find("300.5"), 5, "300,5");
    const ResultsFile file = readResults(text);
    ASSERT_EQ(file.runs.size(), 1u);
    EXPECT_TRUE(file.unread.empty());
    EXPECT_EQ(file.runs[0].skippedPositions, 1);
    EXPECT_DOUBLE_EQ(file.runs[0].usedSeconds.value_or(0), 300.5);
    ASSERT_TRUE(file.runs[0].counts.has_value());
    EXPECT_EQ(file.runs[0].counts->front(), 0);
    EXPECT_TRUE(file.runs[0].countsDisagree());
}

TEST(ResultsFile, AUsedTimeLineEndsItsRunEvenWithoutANumber) {
    const std::string text = startLine("", "10:00:00") + "\r\nUsed Time (second): soon\r\n" +
                             cycleLine("", cycle(allA)) + "\r\n";
    const ResultsFile file = readResults(text);
    ASSERT_EQ(file.runs.size(), 1u);
    EXPECT_TRUE(file.runs[0].finished);
    EXPECT_FALSE(file.runs[0].usedSeconds.has_value());
    // The used time line has two effects here: it closes the run and is itself listed for its
    // missing number. The cycle after it is therefore listed too.
    ASSERT_EQ(file.unread.size(), 2u);
    EXPECT_EQ(file.unread[0].number, 2);
    EXPECT_NE(file.unread[0].why.find("not a number"), std::string::npos);
    EXPECT_NE(file.unread[1].why.find("outside a run"), std::string::npos);
}

// Wilson intervals against their closed forms at the ends and a published value inside.
TEST(ScoreInterval, WilsonAtNoneOneAndAllWins) {
    // The square of the normal quantile for a two-sided 95 % interval. With no wins in 10 games
    // the upper end is 3.8415 / 13.8415, about 0.2775, and with 10 wins the lower end is the rest
    // up to 1, about 0.7225.
    constexpr double z2 = 1.959963984540054 * 1.959963984540054;
    for (const long long n : {1LL, 2LL, 10LL, 14LL, 1000LL}) {
        const ScoreInterval none = wilsonInterval(0, n);
        EXPECT_DOUBLE_EQ(none.low, 0) << n;
        EXPECT_NEAR(none.high, z2 / (n + z2), 1e-12) << n;
        const ScoreInterval all = wilsonInterval(n, n);
        EXPECT_NEAR(all.low, n / (n + z2), 1e-12) << n;
        EXPECT_DOUBLE_EQ(all.high, 1) << n;
        // With a single game, one win is already the case of all wins, whose upper end is 1 and
        // not above the rate.
        if (n < 2) continue;
        const ScoreInterval one = wilsonInterval(1, n);
        const ScoreInterval allButOne = wilsonInterval(n - 1, n);
        // Exchanging wins and losses mirrors the interval about one half, so each end must match
        // the opposite end of the mirrored case.
        EXPECT_NEAR(one.low, 1 - allButOne.high, 1e-12) << n;
        EXPECT_NEAR(one.high, 1 - allButOne.low, 1e-12) << n;
        EXPECT_LT(one.low, 1.0 / n) << n;
        EXPECT_GT(one.high, 1.0 / n) << n;
    }
    const ScoreInterval oneOfTen = wilsonInterval(1, 10);
    // The expected values have four decimals, so the tolerance is half a unit of the last one.
    EXPECT_NEAR(oneOfTen.low, 0.0179, 5e-5);
    EXPECT_NEAR(oneOfTen.high, 0.4042, 5e-5);
    // Without games nothing is known about the rate, so the interval is the whole range and no
    // division by zero may show through.
    const ScoreInterval noGames = wilsonInterval(0, 0);
    EXPECT_EQ(noGames.low, 0);
    EXPECT_EQ(noGames.high, 1);
}

TEST(ResultsSummary, AddsUpPairingsRunsAndStones) {
    const ResultsFile file = readResults(runText("", {cycle(allA, 10), cycle(halves, 30)}) +
                                         runText("", {cycle(allB, 20)}, false));
    const ResultsSummary first = summarize(file.runs[0]);
    EXPECT_EQ(first.cycles, 2);
    EXPECT_EQ(first.pairings[0].games, 2);
    EXPECT_EQ(first.pairings[0].winsOfA, 2);
    EXPECT_EQ(first.pairings[13].winsOfA, 1);
    // The last pairing lasts 13 stones more than the base of each cycle, so 23 and 43 stones give
    // a mean of 33.
    EXPECT_DOUBLE_EQ(first.pairings[13].meanStones(), (10 + 13 + 30 + 13) / 2.0);
    EXPECT_EQ(first.total.games, 28);
    // 14 wins from the first cycle and 7 from the second make 21 of 28 games, a rate of 0.75.
    EXPECT_EQ(first.total.winsOfA, 21);
    EXPECT_DOUBLE_EQ(first.total.scoreRate(), 0.75);

    // The run cut short counts in the sum over the runs. Its cycle brings 14 games but no win of
    // A, so the total stays at 21 wins while pairing 0 falls to 2 of 3.
    const ResultsSummary all = summarize(file.runs);
    EXPECT_EQ(all.cycles, 3);
    EXPECT_EQ(all.pairings[0].games, 3);
    EXPECT_DOUBLE_EQ(all.pairings[0].scoreRate(), 2.0 / 3);
    EXPECT_DOUBLE_EQ(all.pairings[0].meanStones(), 20);
    EXPECT_EQ(all.total.winsOfA, 21);
}

TEST(ResultsReport, TablesNameEveryRunAndItsState) {
    const ResultsFile file =
        readResults(runText("", {cycle(allA), cycle(halves)}) + runText("", {cycle(allB)}, false));
    const std::string text = reportText(file);
    EXPECT_NE(text.find("Run 1, lines 1 to 7: 2 cycles in 300.5 seconds"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Run 2, lines 8 to 10: 1 cycles; cut short"), std::string::npos) << text;
    EXPECT_NE(text.find("All 2 runs: 3 cycles"), std::string::npos) << text;
    // Pairing 8 of the first run: one A win in two games of 27 stones.
    EXPECT_NE(text.find("  8  B-KNOW-A(3):A(2)       2       1   50.0 %"), std::string::npos)
        << text;
    EXPECT_EQ(reportText({}), "No run in the file.\n");
}

TEST(ResultsReport, CsvHasOneRowPerPairingAndTotal) {
    const ResultsFile file = readResults(runText("", {cycle(allA), cycle(halves)}));
    const std::string csv = reportCsv(file);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "run,pairing,name,games,a_wins,score_rate,interval_low,interval_high,mean_stones");
    // The ends are taken from the tested function itself, so the row below checks their column and
    // format, not their values.
    const ScoreInterval half = wilsonInterval(1, 2);
    char row[200];
    // The pairing column counts from 1, so row 8 is index 7, with 20 + 7 = 27 stones. The line
    // breaks at both ends make the search match a whole row.
    std::snprintf(row, sizeof row, "\n1,8,B-KNOW-A(3):A(2),2,1,0.500000,%.6f,%.6f,27.000\n",
                  half.low, half.high);
    EXPECT_NE(csv.find(row), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n1,all,All pairings,28,21,0.750000,"), std::string::npos) << csv;
    // With a single run in the file, the rows over the runs repeat the numbers of run 1.
    EXPECT_NE(csv.find("\nall,all,All pairings,28,21,0.750000,"), std::string::npos) << csv;
}

}  // namespace
}  // namespace tarnwick
