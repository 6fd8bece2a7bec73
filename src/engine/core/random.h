#pragma once

#include <cstdint>

/// A small generator (SplitMix64) that gives the same numbers with every compiler and library. Copying it
/// saves its state.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    /// The generator that decides the game: what is offered, what a revive removes.
    static Random& Game();
    /// The generator for what is only seen or heard, so that a changed effect changes no game.
    static Random& Effects();
    /// Seeds both of the run's generators. The host calls it.
    static void SeedRun(uint64_t seed);

    uint64_t Next();
    /// A whole number in [min, max), or `min` when the range is empty.
    int Range(int min, int max);
    /// A number between `min` and `max`.
    float Range(float min, float max);

private:
    uint64_t _state;
};
