/*
 * Records points at even spacing behind a moving object and draws each one as an outline box
 * followed by a smaller coloured box.
 */
#include "engine/animation/trail.h"

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

void Trail::LateUpdate() {
    if (!emitting) return;
    const Vec3 head = Object().Position();
    if (_points.empty()) _points.push_back(head);
    // Fills in a long move: with spacing 0.5, a move of 1.2 adds two points and leaves 0.2 for
    // later. Needs a spacing above 0 to end.
    while (glm::distance(_points.back(), head) >= spacing)
        _points.push_back(_points.back() + Normalized(head - _points.back()) * spacing);
}

void Trail::Draw(DrawList& list) {
    constexpr float IN_FRONT_OF_ALL = 100;
    for (const Vec3& point : _points) {
        const Painter painter = FacingScreen(list, point, IN_FRONT_OF_ALL);
        painter.Box(Rect::Around({0, 0}, Vec2(width * 1.35f)), width, outline, outline);
        painter.Box(Rect::Around({0, 0}, Vec2(width)), width, color, color);
    }
}
