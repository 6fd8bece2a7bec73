#pragma once

#include <iterator>

#include "engine/core/random.h"

/// The chance of a soak, which is apart from the game's.
struct Dice : Random {
    using Random::Random;

    bool Percent(int chance) { return Range(0, 100) < chance; }

    /// `choices` must not be empty.
    template <class Choices>
    auto Pick(const Choices& choices) {
        return choices[Range(0, static_cast<int>(std::size(choices)))];
    }
};
