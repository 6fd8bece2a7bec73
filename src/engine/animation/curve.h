#pragma once

#include <vector>

#include "engine/core/math.h"

/// A smooth function through keys (x, y) in rising x, and flat beyond them. The default one is y = x from 0
/// to 1.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> keys) : _keys(keys) {}

    float operator()(float x) const;

private:
    float Slope(size_t index) const;

    std::vector<Vec2> _keys{{0, 0}, {1, 1}};
};
