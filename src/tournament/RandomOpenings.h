#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "board/Types.h"
#include "records/GameRecord.h"

namespace tarnwick {

// The random stones 2 to 6 of a cycle's opening; stone 1 is black's centre stone.
using Opening = std::array<Cell, 5>;

// The openings of a run, drawn one after another from one generator seeded with seed as the
// cycles begin: the k-th opening drawn is cycle k's, so that a seed gives the same openings
// however many threads play them, and a run of any length holds only the openings of the
// cycles under way. Each stone is drawn uniformly from columns 6 to 10 and rows 7 to 10, again
// until its cell is empty.
class OpeningDraw {
public:
    explicit OpeningDraw(std::uint64_t seed) : generator_(seed) {}
    Opening next();

private:
    // Uniform over [0, 1) from the top 53 bits, the same on every standard library.
    double unit() { return static_cast<double>(generator_() >> 11) * 0x1.0p-53; }

    std::mt19937_64 generator_;
};

// The six stones of the opening as a game record, as saving right after it would write it.
GameRecord openingRecord(const Opening& opening);

}  // namespace tarnwick
