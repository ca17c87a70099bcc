#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>

namespace tarnwick {

// A seed fresh on every run, so that runs keep finding new positions; TARNWICK_SEED=S repeats
// the run that printed seed S.
inline std::uint32_t runSeed() {
    static const std::uint32_t seed = [] {
        if (const char* given = std::getenv("TARNWICK_SEED"))
            return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
        return static_cast<std::uint32_t>(std::random_device{}());
    }();
    return seed;
}

}  // namespace tarnwick
