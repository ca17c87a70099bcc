#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "tournament/PairingCycle.h"

namespace tarnwick {

// The lines of the results file, without their line ends. Numbers are in print format; every
// line but the counts line begins with the file name the game holds at that moment, its
// control bytes escaped, so that no name can end a line early or add lines of its own.
using WinCounts = std::array<int, pairingCount>;

std::string startLine(std::string_view fileName, std::string_view timeOfDay);
std::string headerLine(std::string_view fileName);
// The scoring side's letter and the final stone count of each pairing, in order.
std::string cycleLine(std::string_view fileName, const CycleScores& scores);
// Names a suite position that was not played and says why.
std::string skipLine(std::string_view fileName, std::string_view reason);
std::string countsLine(const WinCounts& winsOfA);
std::string endTimeLine(std::string_view fileName, std::string_view timeOfDay);
std::string usedTimeLine(std::string_view fileName, float seconds);

// A single-precision number in print format with up to seven significant digits and no
// exponent: " 12.5 ", " 0.000125 ".
std::string secondsText(float seconds);
// The local time of day as hh:mm:ss.
std::string timeOfDay(std::chrono::system_clock::time_point when);

}  // namespace tarnwick
