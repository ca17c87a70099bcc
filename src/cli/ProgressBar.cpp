/*
 * Draws a one-line progress bar on stderr and passes a stop request on to the tournament. shown_
 * records whether a bar stands on the current line, and drawing, clearing and the destructor all
 * go by it.
 */
#include "cli/ProgressBar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace tarnwick::cli {

namespace {

constexpr int barWidth = 30;
// Redrawing more often than this only costs terminal output.
constexpr std::chrono::milliseconds redrawEvery{100};

std::string clockText(double seconds) {
    // Adding 0.5 rounds to the nearest second: 3725.6 becomes 3726 and prints as 1:02:06.
    const long long s = static_cast<long long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

}  // namespace

ProgressBar::ProgressBar(const std::atomic<bool>& stop)
    : stop_(stop), onTerminal_(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar() {
    // Ends the bar's line, so that later output does not start on it.
    if (shown_) std::fputc('\n', stderr);
}

void ProgressBar::progressed(long long gamesDone, long long gamesTotal) {
    if (!onTerminal_ || gamesTotal <= 0) return;
    const auto now = std::chrono::steady_clock::now();
    // The first bar and the one for the last game skip the waiting time, so the finished state is
    // drawn.
    if (shown_ && gamesDone < gamesTotal && now - drawn_ < redrawEvery) return;
    drawn_ = now;

    const double elapsed = std::chrono::duration<double>(now - started_).count();
    const double rate = elapsed > 0 ? static_cast<double>(gamesDone) / elapsed : 0;
    // Until a game is done the rate is zero and no time can be estimated.
    const std::string left = rate > 0 ? clockText((gamesTotal - gamesDone) / rate) : "?";
    // Multiplying first keeps the fraction: 7 of 20 games give 30 * 7 / 20 = 10 marks and 20 dots.
    const int filled = static_cast<int>(barWidth * gamesDone / gamesTotal);
    const std::string bar = std::string(filled, '#') + std::string(barWidth - filled, '.');
    // The carriage return overwrites the old bar, and the escape sequence erases what a longer one
    // left behind.
    std::fprintf(stderr, "\r[%s] %lld/%lld games  %.1f games/s  %s left\033[K", bar.c_str(),
                 gamesDone, gamesTotal, rate, left.c_str());
    std::fflush(stderr);
    shown_ = true;
}

bool ProgressBar::stopRequested() {
    if (!stop_.load()) return false;
    if (!stopAnnounced_) {
        clear();
        std::fputs("tarnwick-cli: stopping once the cycles being played are finished\n", stderr);
        stopAnnounced_ = true;
    }
    return true;
}

void ProgressBar::clear() {
    if (!shown_) return;
    std::fputs("\r\033[K", stderr);
    shown_ = false;
}

}  // namespace tarnwick::cli
