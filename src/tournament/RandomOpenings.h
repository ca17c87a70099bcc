#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/Types.h"
#include "records/GameRecord.h"

namespace tarnwick {

// The random stones 2 to 6 of a cycle's opening; stone 1 is black's centre stone.
using Opening = std::array<Cell, 5>;

// Draws the openings of a whole run in cycle order from one generator seeded with seed, so
// that a seed gives the same openings however many threads play them. Each stone is drawn
// uniformly from columns 6 to 10 and rows 7 to 10, again until its cell is empty.
std::vector<Opening> drawOpenings(std::uint64_t seed, int cycles);

// The six stones of the opening as a game record, as saving right after it would write it.
GameRecord openingRecord(const Opening& opening);

}  // namespace tarnwick
