#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    OutBack,
    InOutBounce
};

/// The eased value of a ratio from 0 to 1. The ratio is not clamped.
float Evaluate(Ease ease, float t);
