/*
 * Turns pictures, boxes and text into quads in clip space. The origin and the two axis vectors
 * hold the current plane: SetTransform or FaceScreen sets them, Place moves and turns them, and
 * ClipTo narrows the clip rectangle. Each shape ends in Add, which applies all of this state and
 * appends to the caller's list, so that list must outlive the painter.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/asset_pack.h"

void Painter::SetTransform(const Mat4& toClip) {
    // Points have z = 0, so the third column is not needed. The depth and the clip rectangle stay
    // as they were.
    _across = toClip[0];
    _up = toClip[1];
    _origin = toClip[3];
}

void Painter::FaceScreen(const Mat4& toClip, Vec3 point, Vec2 unit, float nearer) {
    const Vec4 placed = toClip * Vec4(point, 1);
    _origin = placed;
    _across = {unit.x, 0};
    _up = {0, unit.y};
    // -1 is the near plane in OpenGL; anything nearer would be cut away.
    _depth = std::max(placed.z - nearer, -1.0f);
}

void Painter::Place(Vec2 offset, float degrees) {
    _origin = ToClip(offset);
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // Kept because the next line overwrites it and the one after needs the old value. At 90
    // degrees, across becomes up, and up becomes the old across negated.
    const Vec2 across = _across;
    _across = across * cosine + _up * sine;
    _up = _up * cosine - across * sine;
}

void Painter::ClipTo(Rect rect) {
    // The clip can only shrink; to get the wider one back, paint with a copy made before.
    _clip = _clip.Intersection({ToClip(rect.min), ToClip(rect.max)});
}

void Painter::Picture(Rect uv, Rect rect, Color color) const {
    Add(Quad::PICTURE, rect, uv, color, color, 0, 0);
}

void Painter::Box(Rect rect, float radius, Color top, Color bottom, float blur) const {
    const Vec2 half = rect.Size() / 2.0f;
    if (rect.IsEmpty()) return;
    // The quad leaves room for the soft edge; the shader finds the box's own half size in uv.
    const Vec2 margin(blur + 0.01f * std::min(half.x, half.y) + (half.y > 4 ? 2 : 0));
    // The radius is held to half the shorter side: a 10 by 4 box asked for 5 gets 2.
    Add(Quad::BOX, {rect.min - margin, rect.max + margin}, {half, half}, top, bottom,
        std::min({radius, half.x, half.y}), blur);
}

void Painter::Text(const TextLayout& layout, Vec2 center, const TextInk& ink) const {
    const auto pass = [&](Vec2 offset, bool face) {
        for (const TextLayout::Piece& piece : layout.pieces) {
            const Rect box{piece.box.min + offset, piece.box.max + offset};
            if (piece.isSprite) {
                if (face) Picture(piece.uv, box, {});
                continue;
            }
            const Color color = face ? piece.color.value_or(ink.color) : ink.outline;
            Add(Quad::GLYPH, box, piece.uv, color, color, face ? 0 : ink.outlineWidth / (2 * Font::SPREAD),
                0);
        }
    };
    // All outlines first, so that none covers its neighbour's face.
    if (ink.drop > 0) pass(center - Vec2(0, ink.drop * layout.size), false);
    if (ink.outlineWidth > 0) pass(center, false);
    pass(center, true);
}

void Painter::Add(Quad::Kind kind, Rect rect, Rect uv, Color color, Color second, float radius,
                  float blur) const {
    color.a *= opacity;
    second.a *= opacity;
    const Vec2 size = rect.Size();
    const Vec2 across = _across * size.x;
    const Vec2 up = _up * size.y;
    // The upright box around the turned quad, so that the test below holds at any angle.
    const Rect reach = Rect::Around(ToClip(rect.Center()), glm::abs(across) + glm::abs(up));
    // With a gradient, one visible end is enough to keep the quad.
    if ((color.a <= 0 && second.a <= 0) || reach.Intersection(_clip).IsEmpty()) return;
    _quads->push_back({ToClip(rect.min), size, across, up, uv, _clip, color, second, static_cast<float>(kind),
                       _depth, radius, blur});
}
