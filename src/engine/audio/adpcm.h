#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Adaptive differential coding, four bits a sample: how sounds are kept in the asset pack. All are mono at
/// one rate.
namespace Adpcm {

inline constexpr int SAMPLE_RATE = 24000;

std::string Encode(const std::vector<int16_t>& samples);
std::vector<int16_t> Decode(std::string_view bytes);

}  // namespace Adpcm
