#include "tournament/ScoreInterval.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

ScoreInterval wilsonInterval(long long wins, long long games) {
    if (games <= 0) return {};
    constexpr double z = 1.959963984540054;  // the two-sided 95 % quantile of the normal
    const double n = static_cast<double>(games);
    const double rate = static_cast<double>(wins) / n;
    const double z2n = z * z / n;
    const double centre = (rate + z2n / 2) / (1 + z2n);
    const double half = z / (1 + z2n) * std::sqrt(rate * (1 - rate) / n + z2n / (4 * n));
    // At no wins and at all wins one end is exactly the end of the range.
    return {wins <= 0 ? 0.0 : std::max(0.0, centre - half),
            wins >= games ? 1.0 : std::min(1.0, centre + half)};
}

}  // namespace tarnwick
