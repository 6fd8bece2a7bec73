#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"

/// How letters are inked. Lengths are in units of the font size.
struct TextInk {
    Color color;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;
    /// How far the outline is repeated below the letters.
    float drop = 0;
};

/// Adds flat shapes to a list of quads. It is a value: copy it to change its state for a while.
class Painter {
public:
    /// Starts in clip space.
    explicit Painter(std::vector<Quad>& quads) : _quads(&quads) {}

    /// From now on, positions are in the XY plane of `toClip`.
    void SetTransform(const Mat4& toClip);
    /// From now on, positions are around `point`, which `toClip` places, upright on the screen and `unit`
    /// clip units long. They lie `nearer` clip units in front of it.
    void FaceScreen(const Mat4& toClip, Vec3 point, Vec2 unit, float nearer);
    /// Moves the origin, then turns about it.
    void Place(Vec2 offset, float degrees);
    /// Keeps all that follows inside an upright rectangle.
    void ClipTo(Rect rect);

    void Picture(Rect uv, Rect rect, Color color) const;
    /// A rounded rectangle, whose edge fades over `blur` to each side.
    void Box(Rect rect, float radius, Color top, Color bottom, float blur = 0) const;
    void Text(const TextLayout& layout, Vec2 center, const TextInk& ink) const;

    /// Multiplies the alpha of all that is painted.
    float opacity = 1;

private:
    Vec2 ToClip(Vec2 point) const { return _origin + _across * point.x + _up * point.y; }
    void Add(Quad::Kind kind, Rect rect, Rect uv, Color color, Color second, float radius, float blur) const;

    std::vector<Quad>* _quads;
    Vec2 _origin{0};
    Vec2 _across{1, 0};
    Vec2 _up{0, 1};
    float _depth = -1;
    Rect _clip{Vec2(-1), Vec2(1)};
};
