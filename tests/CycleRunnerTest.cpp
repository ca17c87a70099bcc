#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "game/Game.h"
#include "tournament/CycleRunner.h"

namespace tarnwick {
namespace {

constexpr int manyCycles = 1000;
constexpr int failingCycle = 2;

// Cycles of games that end at once; one game of one cycle runs out of memory when asked to.
class CountedCycles : public CycleSource {
public:
    explicit CountedCycles(bool gameThrows) : gameThrows_(gameThrows) {}

    int cycles() const override { return manyCycles; }
    std::optional<std::string> prepare(Game&, int) const override { return std::nullopt; }
    std::optional<PlayedGame> play(Game&, int cycle, const Pairing& pairing) const override {
        if (gameThrows_ && cycle == failingCycle && &pairing == &pairings[3]) {
            throw std::bad_alloc();
        }
        PlayedGame game;
        game.score = {true, 9};
        return game;
    }

private:
    bool gameThrows_;
};

TEST(CycleRunner, WhatIsThrownEndsTheRunOnTheCallersThread) {
    const struct {
        const char* name;
        bool gameThrows;  // or else the delivery of the failing cycle
    } cases[] = {{"a game", true}, {"the delivery", false}};
    for (const auto& c : cases) {
        for (const int jobs : {1, 4}) {
            NullView view;
            Game game(view);
            game.startUp();
            const CountedCycles source(c.gameThrows);
            std::vector<int> delivered;
            const auto deliver = [&](int cycle, CycleResult&) {
                if (!c.gameThrows && cycle == failingCycle) throw std::bad_alloc();
                delivered.push_back(cycle);
                return true;
            };
            CycleRunner runner(game, jobs, nullptr);
            EXPECT_THROW(runner.run(source, deliver), std::bad_alloc) << c.name << ", " << jobs;

            // Only cycles before the failing one are delivered, in order.
            EXPECT_LE(delivered.size(), std::size_t{failingCycle}) << c.name << ", " << jobs;
            for (std::size_t i = 0; i < delivered.size(); ++i) EXPECT_EQ(delivered[i], int(i));
        }
    }
}

}  // namespace
}  // namespace tarnwick
