/*
 * Replaces the global operator new to count allocations, and measures heap, processor time and
 * percentiles for the benchmarks.
 */
#include "support/meters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>

#include <malloc.h>

namespace {

// Each thread has its own count, so a reading leaves out what other threads allocate.
thread_local size_t allocations = 0;

}  // namespace

// The array and non-throwing forms call these.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

size_t AllocationCount() {
    return allocations;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // `uordblks` leaves out the blocks that malloc maps separately, which `hblkhd` adds.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    // The position is rounded up: for 100 samples and 0.99, 98.01 becomes 99, the largest.
    return samples.at(static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size() - 1))));
}
