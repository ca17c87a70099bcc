#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "tournament/PairingCycle.h"
#include "tournament/ResultLines.h"

namespace tarnwick {
namespace {

CycleScores scoresWith(GameScore first, GameScore second) {
    CycleScores scores{};
    scores.fill({false, 9});
    scores[0] = first;
    scores[1] = second;
    return scores;
}

TEST(TournamentLines, CycleLineRunsLettersAndCountsTogether) {
    const CycleScores scores = scoresWith({true, 35}, {true, 42});
    EXPECT_EQ(cycleLine("", scores), " A 35 A 42 B 9 B 9 B 9 B 9 B 9 B 9 B 9 B 9 B 9 B 9 B 9 B 9 ");
    EXPECT_EQ(cycleLine("C:\\games\\one.txt", scores).substr(0, 23), "C:\\games\\one.txt A 35 A");
}

TEST(TournamentLines, CountsAreSeparatedByCommasOnly) {
    WinCounts counts{};
    counts[0] = 3;
    counts[2] = 12;
    counts[13] = 10000;
    EXPECT_EQ(countsLine(counts), " 3 , 0 , 12 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 10000 ");
}

TEST(TournamentLines, FrameLinesBeginWithTheFileName) {
    EXPECT_EQ(startLine("a.txt", "09:05:01"), "a.txtstart Time: 09:05:01");
    EXPECT_EQ(endTimeLine("", "23:59:59"), "End Time: 23:59:59");
    EXPECT_EQ(usedTimeLine("a.txt", 2.5f), "a.txtUsed Time (second):  2.5 ");
    EXPECT_EQ(skipLine("bad.txt", "why"), "bad.txt skipped: why");
    EXPECT_EQ(headerLine("x"),
              "x    A(3):B(2) ,  B(2):A(3) ,  A-K-B(3):B(2) , B(2):A-K-B(3) , A(2):B(3) , "
              "B(3):A(2) , A(2):B-KNOW-A(3) , B-KNOW-A(3):A(2) , A(3):B(3) , B(3):A(3) , "
              "A-K-B(3):B(3) , B(3):A-K-B(3) , A(3):B-K-A(3) , B-K-A(3):A(3)");
}

TEST(TournamentLines, AFileNameCannotBreakALine) {
    // A file chosen in a dialog may have line ends in its name.
    const std::string name = "a\r\n 0 , 0\n";
    const std::string shown = "a\\r\\n 0 , 0\\n";
    const std::string lines[] = {
        startLine(name, "09:05:01"),
        headerLine(name),
        cycleLine(name, scoresWith({true, 35}, {true, 42})),
        skipLine(name, "the file cannot be read\r\n"),
        endTimeLine(name, "23:59:59"),
        usedTimeLine(name, 2.5f),
    };
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.starts_with(shown)) << line;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }
}

TEST(TournamentLines, HeaderNamesThePairingsInPlayingOrder) {
    std::size_t at = 0;
    for (const Pairing& pairing : pairings) {
        at = pairingHeader.find(pairing.name, at);
        ASSERT_NE(at, std::string_view::npos) << pairing.name;
        at += pairing.name.size();
    }
}

TEST(TournamentLines, SecondsKeepSevenSignificantDigitsWithoutExponent) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0.0f, " 0 "},
        {2.5f, " 2.5 "},
        {3.953216f, " 3.953216 "},
        {100.0f, " 100 "},
        {1234.5678f, " 1234.568 "},
        {1234567.8f, " 1234568 "},
        {0.000125f, " 0.000125 "},
        {4.509e-06f, " 0.000004509 "},
        {9.9999999f, " 10 "},
        {-1.5f, "-1.5 "},
    };
    for (const auto& c : cases) EXPECT_EQ(secondsText(c.seconds), c.text) << c.seconds;
}

TEST(TournamentLines, TimeOfDayIsHoursMinutesSeconds) {
    const std::string now = timeOfDay(std::chrono::system_clock::now());
    ASSERT_EQ(now.size(), 8u) << now;
    int hours = -1, minutes = -1, seconds = -1;
    ASSERT_EQ(std::sscanf(now.c_str(), "%2d:%2d:%2d", &hours, &minutes, &seconds), 3) << now;
    EXPECT_TRUE(hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60 && seconds >= 0 &&
                seconds < 60)
        << now;
}

// Black scores only its own win; white scores its win and every draw.
TEST(TournamentScoring, DrawsGoToWhite) {
    for (int p = 0; p < pairingCount; ++p) {
        const Pairing& pairing = pairings[p];
        const bool blackIsA = playsForA(pairing.blackSide);
        EXPECT_EQ(scoreGame(pairing, GameResult::blackWon, 30).forA, blackIsA) << p + 1;
        EXPECT_EQ(scoreGame(pairing, GameResult::whiteWon, 30).forA, !blackIsA) << p + 1;
        const GameScore draw = scoreGame(pairing, GameResult::drawn, 225);
        EXPECT_EQ(draw.letter(), p % 2 == 1 ? 'A' : 'B') << "pairing " << p + 1;
        EXPECT_EQ(draw.stones, 225);
    }
}

}  // namespace
}  // namespace tarnwick
