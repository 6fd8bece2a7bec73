#pragma once

#include <cstdint>
#include <span>

/// The system's cryptographic random source.
namespace SystemRandom {

void Fill(std::span<uint8_t> bytes);
uint64_t Seed();

}  // namespace SystemRandom
