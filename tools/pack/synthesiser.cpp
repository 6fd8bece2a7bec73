/*
 * Renders each note of a recipe into a buffer of doubles, mixes three fading echoes into a copy of
 * it, and only then scales the sum to 16-bit samples. Notes may therefore overlap beyond full
 * level without clipping, since the loudest sample sets the scale at the end. In a loop the echoes
 * wrap round to the start as the notes do; otherwise both are cut off where the buffer ends.
 */
#include "pack/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/audio/adpcm.h"
#include "engine/core/json.h"
#include "engine/core/random.h"

using nlohmann::json;

namespace {

constexpr double RATE = Adpcm::SAMPLE_RATE;
constexpr double TURN = 6.283185307179586;

/// What rings past the end of a loop sounds at its start.
void AddNote(std::vector<double>& mix, bool loops, const json& voice, double start, double note) {
    const auto partials = voice.value("partials", std::vector<std::array<double, 2>>());
    const double attack = voice.value("attack", 0.005);
    const double decay = voice.at("decay");
    const double glide = voice.value("glide", 0.0);
    const double noise = voice.value("noise", 0.0);
    const double gain = voice.value("gain", 1.0);
    const double frequency = 440 * std::pow(2, (note - 69) / 12);
    // The seed comes from the note and its start, so that the same recipe gives the same hiss.
    Random random(static_cast<uint64_t>(note + start * RATE));
    double phase = 0;
    std::array<double, 2> hiss{};
    // Eight decays after the attack the envelope is down to e^-8, about 0.0003, so little is lost
    // by stopping there.
    for (size_t i = 0; i < (attack + 8 * decay) * RATE; ++i) {
        const double t = i / RATE;
        const size_t at = static_cast<size_t>(start * RATE) + i;
        if (at >= mix.size() && !loops) return;
        // The phase is summed step by step because the glide changes the frequency: a glide of 1
        // starts an octave up, and what is left of it shrinks by a factor of e every 35 ms.
        phase += TURN * frequency * std::pow(2, glide * std::exp(-t / 0.035)) / RATE;
        // Two low-pass steps in a row, which let more through for higher notes, make the noise
        // follow the pitch.
        const double follow = std::min(TURN * frequency / RATE, 0.8);
        hiss[0] += follow * (random.Range(-1.0f, 1.0f) - hiss[0]);
        hiss[1] += follow * (hiss[0] - hiss[1]);
        double sample = 3 * noise * hiss[1];
        // Higher partials die sooner, as those of a struck bar do.
        for (const auto& [ratio, level] : partials)
            sample += level * std::sin(phase * ratio) * std::exp(-t * (ratio - 1) / (3 * decay));
        const double envelope =
            t < attack ? (1 - std::cos(TURN / 2 * t / attack)) / 2 : std::exp((attack - t) / decay);
        mix[at % mix.size()] += gain * envelope * sample;
    }
}

}  // namespace

std::vector<int16_t> Synthesise(const json& recipe) {
    const bool loops = recipe.value("loops", false);
    std::vector<double> dry(static_cast<size_t>(recipe.at("seconds").get<double>() * RATE));
    for (const json& voice : recipe.at("voices")) {
        std::istringstream notes(voice.at("notes").get<std::string>());
        double beat = 0;
        double note = 0;
        for (char colon = 0; notes >> beat >> colon >> note;)
            AddNote(dry, loops, voice, beat * recipe.value("beat", 1.0), note);
    }

    std::vector<double> mix = dry;
    // Without an echo both are 0, and the repeats add nothing. With [0.12, 0.3] they come 0.12,
    // 0.24 and 0.36 seconds late, at 0.3, 0.09 and 0.027 of the level. They are taken from the dry
    // notes, so no echo is echoed again.
    const auto [delay, level] = recipe.value("echo", std::array<double, 2>{});
    for (int repeat = 1; repeat <= 3; ++repeat) {
        for (size_t i = 0, at = static_cast<size_t>(repeat * delay * RATE);
             i < dry.size() && (loops || at < dry.size()); ++i, ++at) {
            mix[at % mix.size()] += dry[i] * std::pow(level, repeat);
        }
    }

    double loudest = 0;
    for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
    const double scale = 32767 * recipe.at("peak").get<double>() / loudest;
    std::vector<int16_t> samples;
    for (size_t i = 0; i < mix.size(); ++i) {
        // A loop only dips for a moment, since the decoder starts from silence.
        const double fade = std::min(
            {1.0, (mix.size() - 1 - i) / (RATE * (loops ? 0.01 : 0.04)), loops ? i / (RATE * 0.01) : 1.0});
        samples.push_back(static_cast<int16_t>(mix[i] * scale * fade));
    }
    return samples;
}
