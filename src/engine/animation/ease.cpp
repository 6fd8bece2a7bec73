/*
 * Computes easing values from integer powers, with separate formulas for the overshooting and
 * bouncing curves.
 */
#include "engine/animation/ease.h"

namespace {

float EaseIn(float t, int power) {
    float result = t;
    for (int i = 1; i < power; ++i) result *= t;
    return result;
}

float BounceOut(float t) {
    constexpr float STEEPNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    // Each arc is a parabola with its lowest point at `middle / SPAN`; the second dips to 0.75 and
    // meets its neighbours at 1.
    const auto arc = [t](float middle, float low) { return STEEPNESS * EaseIn(t - middle / SPAN, 2) + low; };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f, 0.75f);
    return t < 2.5f / SPAN ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.70158f;
    if (ease == Ease::Linear) return t;
    // The cubic term is negative before the end, so the sum rises above 1 and then returns to it.
    if (ease == Ease::OutBack) return 1 + (OVERSHOOT + 1) * EaseIn(t - 1, 3) + OVERSHOOT * EaseIn(t - 1, 2);
    if (ease == Ease::InOutBounce)
        return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;

    // The rest are listed by power, each as in, out and in-out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    // This relies on the enum's order: InOutCubic has index 5, hence power 3 and remainder 2.
    const int power = 2 + index / 3;
    if (index % 3 == 0) return EaseIn(t, power);
    if (index % 3 == 1) return 1 - EaseIn(1 - t, power);
    return t < 0.5f ? EaseIn(2 * t, power) / 2 : 1 - EaseIn(2 - 2 * t, power) / 2;
}
