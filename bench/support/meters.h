#pragma once

#include <cstddef>
#include <vector>

/// The calls of operator new so far.
size_t AllocationCount();

/// Unlike resident memory, this is not flattered by room that an earlier benchmark has left free.
double HeapMegabytes();

/// The processor time of this thread, which other work on the machine disturbs less than the wall clock.
double ThreadSeconds();

/// The sample that `share` of them, from 0 to 1, do not exceed. There must be one.
double Percentile(std::vector<double> samples, double share);
