#pragma once

#include "records/GameRecord.h"

namespace tarnwick::testing {

// Black's five on row 2, columns 2..6, made with the ninth stone; white's four stones sit in
// the corners.
inline GameRecord recordHoldingFive() {
    return {{{1, 2, 2},
             {-1, 1, 1},
             {1, 3, 2},
             {-1, 1, 15},
             {1, 4, 2},
             {-1, 15, 1},
             {1, 5, 2},
             {-1, 15, 15},
             {1, 6, 2}},
            1};
}

}  // namespace tarnwick::testing
