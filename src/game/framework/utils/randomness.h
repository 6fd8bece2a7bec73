#pragma once

#include <cstdint>

/// Dice that are rolled from the device's cryptographic source, and leave the run's generators alone.
namespace Randomness {

/// From 1 to `numberSides`; 0, with an error line, for a die without sides.
uint8_t RollDice(uint8_t numberSides);
/// Whether the byte lies in the range in which every side comes up equally often.
bool IsFairRoll(uint8_t roll, uint8_t numSides);
/// Above `min` and up to `max`, which must be less than 256 apart.
int GetRandomInt(int min, int max);
/// One of a hundred values between the bounds.
float GetRandomFloat(float min, float max);

}  // namespace Randomness
