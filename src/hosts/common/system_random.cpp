/*
 * Draws bytes and seeds from std::random_device, opening a new one for each call and keeping no
 * state between calls.
 */
#include "hosts/common/system_random.h"

#include <random>

void SystemRandom::Fill(std::span<uint8_t> bytes) {
    std::random_device source;
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(source());
}

uint64_t SystemRandom::Seed() {
    std::random_device source;
    return std::uniform_int_distribution<uint64_t>()(source);
}
