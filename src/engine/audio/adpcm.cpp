/*
 * Packs 16-bit samples into four-bit codes and back. Both directions run the same Predictor from
 * the same start. The encoder applies each code it picks, so the next difference is taken from
 * what the decoder will have, and errors do not build up.
 */
#include "engine/audio/adpcm.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// What the encoder and the decoder both keep track of.
struct Predictor {
    int16_t Apply(int code) {
        constexpr std::array STEP_CHANGE = {0.91f, 0.91f, 0.91f, 0.91f, 1.21f, 1.46f, 1.77f, 2.14f};
        // The low three bits count quarter steps, read at their middle: code 2 at step 8 moves by
        // 5.
        const float difference = step * ((code & 7) + 0.5f) / 4;
        sample = std::clamp(sample + (code & 8 ? -difference : difference), -32768.0f, 32767.0f);
        step = std::clamp(step * STEP_CHANGE[code & 7], 7.0f, 32767.0f);
        return static_cast<int16_t>(sample);
    }

    float sample = 0;
    float step = 7;
};

}  // namespace

std::string Adpcm::Encode(const std::vector<int16_t>& samples) {
    std::string bytes((samples.size() + 1) / 2, '\0');
    Predictor predictor;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float difference = samples[i] - predictor.sample;
        // A difference of -5 at step 7 gives 2, plus 8 for the sign: 10.
        const int code = std::min(static_cast<int>(std::abs(difference) * 4 / predictor.step), 7) |
                         (difference < 0 ? 8 : 0);
        predictor.Apply(code);
        // The even sample takes the low half. An odd count leaves the last high half zero, which
        // decodes as one extra sample.
        bytes[i / 2] = static_cast<char>(bytes[i / 2] | code << (i % 2 * 4));
    }
    return bytes;
}

std::vector<int16_t> Adpcm::Decode(std::string_view bytes) {
    std::vector<int16_t> samples;
    samples.reserve(bytes.size() * 2);
    Predictor predictor;
    for (const char byte : bytes) {
        samples.push_back(predictor.Apply(byte & 15));
        samples.push_back(predictor.Apply(byte >> 4 & 15));
    }
    return samples;
}
