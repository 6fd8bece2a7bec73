/*
 * Holds two generators per run, so that draws for effects never shift the game's sequence. Both
 * ranges are built on Next().
 */
#include "engine/core/random.h"

#include "engine/core/runtime.h"

namespace {

struct Generators {
    Random game;
    Random effects;
};

}  // namespace

Random& Random::Game() {
    return PerRun<Generators>().game;
}

Random& Random::Effects() {
    return PerRun<Generators>().effects;
}

void Random::SeedRun(uint64_t seed) {
    // One seed yields two different streams; swapping the two draws would change every seeded
    // game.
    Random seeds(seed);
    Game() = Random(seeds.Next());
    Effects() = Random(seeds.Next());
}

uint64_t Random::Next() {
    uint64_t z = _state += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, since the span can exceed an int. For Range(3, 7) it is 4, and a
    // remainder of 2 gives 5.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr int BITS = 24;
    // A float holds 24 bits exactly, and dividing by 2^24 - 1 makes 1 reachable, so `max` can come
    // out.
    const float unit = static_cast<float>(Next() >> (64 - BITS)) / ((1 << BITS) - 1);
    return min + (max - min) * unit;
}
