/*
 * Rolls dice from random bytes, and builds random whole numbers and fractions on those rolls.
 */
#include "game/framework/utils/randomness.h"

#include <cstdlib>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

uint8_t Randomness::RollDice(uint8_t numberSides) {
    if (numberSides == 0) {
        Log::Error("Number of size is below 1. It's currently at {}", numberSides);
        return 0;
    }
    uint8_t roll = 0;
    do {
        Use<Device>().FillRandom({&roll, 1});
    } while (!IsFairRoll(roll, numberSides));
    return roll % numberSides + 1;
}

bool Randomness::IsFairRoll(uint8_t roll, uint8_t numSides) {
    // Leaves out the bytes that would favour low sides: with 6 sides, 255 / 6 * 6 is 252, so 0 to
    // 251 count, 42 for each side, and RollDice draws again for the rest.
    return numSides > 0 && roll < UINT8_MAX / numSides * numSides;
}

int Randomness::GetRandomInt(int min, int max) {
    return static_cast<int>(int64_t{min} + RollDice(static_cast<uint8_t>(std::abs(int64_t{max} - min))));
}

float Randomness::GetRandomFloat(float min, float max) {
    constexpr uint8_t RANDOM_COUNT = 100;
    // The roll is only the seed, so equal rolls with equal bounds give the same value.
    return Random(RollDice(RANDOM_COUNT)).Range(min, max);
}
