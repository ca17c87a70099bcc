#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "brain/CommandQueue.h"

namespace tarnwick::brain {
namespace {

using namespace std::chrono_literals;

std::vector<InputLine> lines(const std::vector<std::string>& texts) {
    std::vector<InputLine> result;
    for (const auto& t : texts) result.push_back({t, false});
    return result;
}

std::string popText(CommandQueue& queue) {
    const auto line = queue.pop();
    return line ? line->text : "(none)";
}

// The reader reads ahead: a stop request that arrived before the search began, behind the
// command that starts it, must still stop that search, and a stale one must not stop the next.
TEST(BrainCommandQueueTest, AStopRequestReadAheadStopsTheSearchBehindIt) {
    std::atomic<bool> stop = false;
    CommandQueue queue(stop);
    queue.push(lines({"TURN 7,7", "YXSTOP", "TURN 8,8"}));
    EXPECT_TRUE(stop);
    EXPECT_EQ(popText(queue), "TURN 7,7");
    stop = false;  // as the brain clears it after a move
    queue.arm();
    EXPECT_TRUE(stop);
    EXPECT_EQ(popText(queue), "YXSTOP");
    queue.arm();
    EXPECT_EQ(popText(queue), "TURN 8,8");
    queue.arm();
    EXPECT_FALSE(stop);
    // One that arrives during the search stops it at once.
    queue.push(lines({" YXSTOP\r"}));
    EXPECT_TRUE(stop);
}

// END ends a search at once; an END already waiting when a command is taken up lets that
// command be answered first.
TEST(BrainCommandQueueTest, EndStopsTheSearchItArrivesDuring) {
    std::atomic<bool> stop = false;
    CommandQueue queue(stop);
    queue.push(lines({"BEGIN", "END"}));
    EXPECT_EQ(popText(queue), "BEGIN");
    queue.arm();
    EXPECT_FALSE(stop);
    EXPECT_FALSE(queue.endArrivedSinceArm());
    EXPECT_EQ(popText(queue), "END");
    queue.arm();
    queue.push(lines({"END"}));
    EXPECT_TRUE(stop);
    EXPECT_TRUE(queue.endArrivedSinceArm());
    // Lines that only look like the two are no stop.
    stop = false;
    queue.arm();
    queue.push(lines({"END 3", "YXSTOPPER", "yxstop"}));
    queue.push({{"", true}});
    EXPECT_FALSE(stop);
    EXPECT_FALSE(queue.endArrivedSinceArm());
}

TEST(BrainCommandQueueTest, GivesEveryLineBeforeTheEndOfInput) {
    std::atomic<bool> stop = false;
    CommandQueue queue(stop);
    std::jthread reader([&queue] {
        queue.push(lines({"START 15", "BEGIN"}));
        queue.push({{"", true}});
        queue.close();
    });
    EXPECT_EQ(popText(queue), "START 15");
    EXPECT_EQ(popText(queue), "BEGIN");
    const auto overlong = queue.pop();
    ASSERT_TRUE(overlong);
    EXPECT_TRUE(overlong->overlong);
    EXPECT_EQ(queue.pop(), std::nullopt);
}

// A manager that floods the brain while it thinks does not fill the memory: the reader waits
// once a bounded amount is held, until lines are taken, or until the queue is shut.
TEST(BrainCommandQueueTest, TheReaderWaitsWhileTooMuchIsHeld) {
    std::atomic<bool> stop = false;
    CommandQueue queue(stop);
    constexpr int floods = 200;
    std::atomic<int> pushed = 0;
    std::jthread reader([&] {
        for (int i = 0; i < floods; ++i) {
            queue.push(lines({std::string(maxLineLength, 'z')}));
            ++pushed;
        }
    });
    std::this_thread::sleep_for(300ms);
    const int held = pushed;
    EXPECT_LT(held, floods);
    EXPECT_GT(held, 0);
    // Taking lines lets it go on.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(queue.pop());
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (pushed < held + 10 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_GE(pushed, held + 10);
    queue.shut();
    reader.join();
    EXPECT_EQ(queue.pop(), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::brain
