/*
 * Lists the placements that callers pass to AdInteligentHelper when they track an ad's value.
 */
#pragma once

namespace RozovezEver {

enum class InterstitialPlacement { Default = 0, VeryHigh_ECPM = 1, High_2_ECPM = 2 };

enum class RVPlacement {
    Default = 0,
    High_ECPM = 1,
    VeryHigh_ECPM = 2,
    ExtremelyHigh_ECPM = 3,
    Super_High_ECPM = 4
};

}  // namespace RozovezEver
