#pragma once

#include <string>
#include <string_view>

#include "tournament/ResultsSummary.h"

namespace tarnwick {

// An SVG chart of a summary, small enough for a page of documentation: one row per pairing,
// named as in the header line of the results file, with the A side's score rate as a point,
// its 95 % interval as a bar, and a line at 50 %. The caption goes under the title.
std::string resultsChart(const ResultsSummary& summary, std::string_view caption);

}  // namespace tarnwick
