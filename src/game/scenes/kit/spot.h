#pragma once

#include "engine/core/math.h"

/// Where a rectangle lies in its parent.
struct Spot {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offsetMin;
    Vec2 offsetMax;
};

/// Spots by a point of the parent. The first two numbers lead from there to the rectangle's centre: inwards
/// from an edge, and otherwise to the right and up. The last two are its size.
namespace At {

inline Spot Anchor(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset - size / 2.0f, offset + size / 2.0f};
}
inline Spot Center(float x, float y, float w, float h) {
    return Anchor({0.5f, 0.5f}, {x, y}, {w, h});
}
inline Spot Top(float x, float y, float w, float h) {
    return Anchor({0.5f, 1}, {x, -y}, {w, h});
}
inline Spot Bottom(float x, float y, float w, float h) {
    return Anchor({0.5f, 0}, {x, y}, {w, h});
}
inline Spot Left(float x, float y, float w, float h) {
    return Anchor({0, 0.5f}, {x, y}, {w, h});
}
inline Spot Right(float x, float y, float w, float h) {
    return Anchor({1, 0.5f}, {-x, y}, {w, h});
}
inline Spot TopLeft(float x, float y, float w, float h) {
    return Anchor({0, 1}, {x, -y}, {w, h});
}
inline Spot TopRight(float x, float y, float w, float h) {
    return Anchor({1, 1}, {-x, -y}, {w, h});
}
inline Spot Square(float side) {
    return Center(0, 0, side, side);
}

/// The whole parent, less margins.
inline Spot Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {left, bottom}, {-right, -top}};
}
inline Spot Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

}  // namespace At
