#pragma once
// The copy loop of kinds that have `copies`: one copy per unit of copyCount.
#include <cstdint>
#include <functional>

#include "printer/print_job.h"

namespace printer {

// More copies than an 8-column copies field can spell in digits are not printed; a count
// like 1E99 would otherwise never come down by subtracting 1.
inline constexpr int64_t maxCopies = 99999999;

// How many copies a count gives: a whole count n >= 1 gives n; a fraction is rounded up
// (2.5 gives 3, as subtracting 1 until nothing is left would); 0, negative counts and
// anything that is not a number give the one copy the user confirmed.
int64_t copiesToPrint(double copyCount);

// Prints copiesToPrint(copyCount) copies, stopping early when the printer refuses bytes or
// the user asks to stop (see stopRequested);
// the count is used up afterwards (0). Returns the number of copies sent in full.
int64_t printCopies(PrintJob& job, double& copyCount, const std::function<void()>& printOneCopy);

}  // namespace printer
