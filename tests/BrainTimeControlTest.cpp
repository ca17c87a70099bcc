#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "brain/TimeControl.h"

namespace tarnwick::brain {
namespace {

using std::chrono::milliseconds;

struct Limits {
    std::optional<int> turn, match, left;
};

TimeControl controlOf(const Limits& limits) {
    TimeControl control;
    if (limits.turn) control.setTurnLimit(*limits.turn);
    if (limits.match) control.setMatchLimit(*limits.match);
    if (limits.left) control.setTimeLeft(*limits.left);
    return control;
}

milliseconds turnAllowance(int turn) {
    return milliseconds{turn} - TimeControl::safetyMargin(milliseconds{turn});
}

// The time a move may take: the turn limit less the margin, and a share of the match time
// left, whichever is less; nothing limits a move without either.
TEST(BrainTimeControlTest, AllowsTheLesserOfTheTurnAndTheShareOfTheMatch) {
    struct Case {
        Limits limits;
        std::optional<milliseconds> allowance;
    };
    const int share = TimeControl::movesToPlanFor;
    for (const auto& [limits, allowance] : std::vector<Case>{
             {{}, std::nullopt},
             {{std::nullopt, 180000, std::nullopt}, std::nullopt},
             {{1000, std::nullopt, std::nullopt}, turnAllowance(1000)},
             {{30000, std::nullopt, std::nullopt}, turnAllowance(30000)},
             {{1000, 0, 2147483647}, turnAllowance(1000)},  // no match limit
             {{std::nullopt, 0, 5000}, std::nullopt},
             {{30000, 180000, 100000}, milliseconds{100000 / share}},
             {{1000, 180000, 100000}, turnAllowance(1000)},
             {{std::nullopt, 180000, 100000}, milliseconds{100000 / share}},
             {{std::nullopt, std::nullopt, 100000}, milliseconds{100000 / share}},
             {{0, std::nullopt, std::nullopt}, milliseconds{0}},  // a move at once
             {{30000, 180000, 0}, milliseconds{0}},
             {{30000, 180000, 10}, milliseconds{0}},
             {{10, std::nullopt, std::nullopt}, milliseconds{0}},
         }) {
        EXPECT_EQ(controlOf(limits).allowance(), allowance)
            << limits.turn.value_or(-1) << " " << limits.match.value_or(-1) << " "
            << limits.left.value_or(-1);
    }
}

// Every turn limit keeps a margin in hand, and a long turn keeps more of it.
TEST(BrainTimeControlTest, KeepsAMarginThatGrowsWithTheTurn) {
    milliseconds last{0};
    for (const int turn : {100, 1000, 5000, 30000, 2147483647}) {
        const milliseconds margin = TimeControl::safetyMargin(milliseconds{turn});
        EXPECT_GT(margin, last) << turn;
        EXPECT_LT(margin, milliseconds{turn}) << turn;
        last = margin;
    }
}

// The latest values count: managers send time_left before every move.
TEST(BrainTimeControlTest, TheLatestValuesCount) {
    TimeControl control;
    control.setMatchLimit(60000);
    control.setTimeLeft(60000);
    control.setTimeLeft(2000);
    EXPECT_EQ(control.allowance(), milliseconds{2000 / TimeControl::movesToPlanFor});
    control.setMatchLimit(0);
    EXPECT_EQ(control.allowance(), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::brain
