/*
 * Evaluates a cubic between neighbouring keys, matching a slope at both ends so that the pieces
 * join smoothly.
 */
#include "engine/animation/curve.h"

#include <algorithm>

float Curve::operator()(float x) const {
    if (x <= _keys.front().x) return _keys.front().y;
    for (size_t i = 1; i < _keys.size(); ++i) {
        if (x > _keys[i].x) continue;
        const Vec2 from = _keys[i - 1];
        const Vec2 span = _keys[i] - from;
        const float t = (x - from.x) / span.x;
        const float bend = (1 - t) * Slope(i - 1) - t * Slope(i);
        return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
    }
    return _keys.back().y;
}

float Curve::Slope(size_t index) const {
    // The slope runs between the keys on either side; an end key stands in for its missing
    // neighbour.
    const Vec2 span = _keys[std::min(index + 1, _keys.size() - 1)] - _keys[index > 0 ? index - 1 : 0];
    return span.y / span.x;
}
