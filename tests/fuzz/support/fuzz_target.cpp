// The entry points of libFuzzer.
#include "fuzz/support/fuzz_target.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "fuzz/support/mutation.h"

// Nothing here catches the exception, so it leaves LLVMFuzzerTestOneInput and ends the process,
// which libFuzzer reports as a crash.
void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(fmt::format("it does not hold that {}", promise));
}

/// Writes the seeds into the folder that CELLVANE_SEEDS names, if it does.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* folder = std::getenv("CELLVANE_SEEDS");
    if (!folder) return 0;
    int count = 0;
    // Files are numbered from seed-1, so a later run with the same folder overwrites them.
    for (const std::string& seed : Seeds())
        std::ofstream(std::filesystem::path(folder) / fmt::format("seed-{}", ++count)) << seed;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Random random(seed);
    char* text = reinterpret_cast<char*>(data);
    const std::string mutated = Mutate({text, size}, random);
    // A result longer than maxSize is dropped: the buffer is still untouched then, so returning
    // the old size hands the input back unchanged.
    return mutated.size() <= maxSize ? mutated.copy(text, maxSize) : size;
}
