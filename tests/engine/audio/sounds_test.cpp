/*
 * Measures audio samples directly: first the loss of an ADPCM round trip on a generated tone, then
 * the level, edges and balance of each sound under assets/sounds, as decoded from the loaded pack.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/adpcm.h"
#include "engine/render/asset_pack.h"
#include "support/engine_test.h"
#include "support/source_tree.h"

namespace {

constexpr double FULL_SCALE = 32768;

double Peak(std::span<const int16_t> samples) {
    int peak = 0;
    // Widened to int, -32768 has an absolute value that fits, and gives a peak of exactly 1.
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak / FULL_SCALE;
}

TEST(AdpcmTest, AToneComesBackWithItsNoiseThirtyDecibelsDown) {
    std::vector<int16_t> tone(Adpcm::SAMPLE_RATE);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>(32767 * std::sin(i * 0.1));
    const std::vector<int16_t> decoded = Adpcm::Decode(Adpcm::Encode(tone));
    ASSERT_EQ(decoded.size(), tone.size());
    double signal = 0;
    double noise = 0;
    for (size_t i = 0; i < tone.size(); ++i) {
        signal += std::pow(tone[i], 2);
        noise += std::pow(tone[i] - decoded[i], 2);
    }
    // Thirty decibels mean that the signal has a thousand times the energy of the noise.
    EXPECT_GT(10 * std::log10(signal / noise), 30);
}

using ShippedSoundsTest = EngineTest;

TEST_F(ShippedSoundsTest, EachIsAudibleUnclippedAndBeginsAndEndsWithoutAClick) {
    constexpr size_t MILLISECOND = Adpcm::SAMPLE_RATE / 1000;
    int heard = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceTree() / "assets/sounds")) {
        if (!file.is_regular_file()) continue;
        const std::string name = file.path().lexically_relative(SourceTree() / "assets").replace_extension();
        SCOPED_TRACE(name);
        const std::vector<int16_t> decoded = Adpcm::Decode(AssetPack::Current().Blob(name));
        const std::span samples(decoded);
        // This must stop the test, since taking the first or last samples of a span that is too
        // short is undefined.
        ASSERT_GT(samples.size(), 20 * MILLISECOND);
        EXPECT_GT(Peak(samples), 0.1);
        EXPECT_LT(Peak(samples), 0.9);
        EXPECT_LT(Peak(samples.first(2)), 0.005);
        EXPECT_LT(Peak(samples.last(MILLISECOND / 2)), 0.01);
        // The mean shows a constant offset, which would click at both ends. The sum starts from
        // 0.0 so that it is kept as a double.
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size() / FULL_SCALE, 0,
                    0.01);
        ++heard;
    }
    // Without this an empty folder would pass.
    EXPECT_GT(heard, 0);
}

}  // namespace
