#pragma once

#include <string>

#include "tournament/ResultsFile.h"

namespace tarnwick {

// The report of a results file for people: per run, a table of the pairings (games, the A
// side's wins, its score rate with the 95 % interval, the mean game length in stones) and the
// run's total, then the same over all runs when there are several.
std::string reportText(const ResultsFile& file);

// The same tables as comma-separated values with a header line: one row per pairing and one
// for all pairings, of every run ("run" 1, 2, ...) and of all runs ("run" all). Rates are
// fractions.
std::string reportCsv(const ResultsFile& file);

}  // namespace tarnwick
