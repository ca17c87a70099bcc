#pragma once

namespace tarnwick {

// A range of score rates, as fractions from 0 to 1.
struct ScoreInterval {
    double low = 0;
    double high = 1;
};

// The 95 % Wilson score interval of a rate of wins out of games. Unlike the normal
// approximation it stays inside 0..1 and is not empty at 0 or at all games won. With no games
// it is the whole range.
ScoreInterval wilsonInterval(long long wins, long long games);

}  // namespace tarnwick
