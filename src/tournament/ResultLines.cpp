/*
 * Formats the text of the results file and keeps no state: each function turns its arguments into
 * one string. The start and end lines take the time as ready text, in the form timeOfDay gives,
 * while usedTimeLine has secondsText format its number.
 */
#include "tournament/ResultLines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "records/GameRecord.h"
#include "records/Quoting.h"

namespace tarnwick {

std::string startLine(std::string_view fileName, std::string_view timeOfDay) {
    return printableName(fileName) + "start Time: " + std::string(timeOfDay);
}

std::string headerLine(std::string_view fileName) {
    return printableName(fileName) + std::string(pairingHeader);
}

std::string cycleLine(std::string_view fileName, const CycleScores& scores) {
    std::string line = printableName(fileName);
    line += ' ';
    for (const GameScore& score : scores) {
        line += score.letter();
        line += printFormat(score.stones);
    }
    return line;
}

// The reason is escaped like the name, since a control byte in it could break the line as well.
std::string skipLine(std::string_view fileName, std::string_view reason) {
    return printableName(fileName) + " skipped: " + printableName(reason);
}

std::string countsLine(const WinCounts& winsOfA) {
    std::string line;
    for (std::size_t p = 0; p < winsOfA.size(); ++p) {
        if (p > 0) line += ',';
        line += printFormat(winsOfA[p]);
    }
    return line;
}

std::string endTimeLine(std::string_view fileName, std::string_view timeOfDay) {
    return printableName(fileName) + "End Time: " + std::string(timeOfDay);
}

std::string usedTimeLine(std::string_view fileName, float seconds) {
    return printableName(fileName) + "Used Time (second): " + secondsText(seconds);
}

std::string secondsText(float seconds) {
    constexpr int significantDigits = 7;
    const double magnitude = std::fabs(static_cast<double>(seconds));
    std::string digits = "0";
    // Zero keeps the preset "0", because its logarithm is not finite.
    if (magnitude > 0) {
        // Digits before the point; zero or negative for small fractions, which then get more
        // decimals. 12.5 gives 2 and so 5 decimals, "12.50000"; 0.000125 gives -3 and so 10.
        const int integerDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
        const int decimals = std::clamp(significantDigits - integerDigits, 0, 60);
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
        digits = buffer;
        // Zeros are cut only behind a decimal point: with no decimals, 1000000 must keep its own.
        if (digits.find('.') != std::string::npos) {
            digits.erase(digits.find_last_not_of('0') + 1);
            if (digits.back() == '.') digits.pop_back();
        }
    }
    return (seconds < 0 ? "-" : " ") + digits + ' ';
}

std::string timeOfDay(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // Fills the caller's own struct, where localtime would share a static one between threads.
    localtime_r(&seconds, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace tarnwick
