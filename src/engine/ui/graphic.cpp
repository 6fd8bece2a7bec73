/*
 * Paints sprites and boxes into the rectangle they are given, and fades a graphic by tweening its
 * colour's alpha.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/animation/tweens.h"

TweenHandle Graphic::Fade(float to, float seconds) {
    return Tweens::Property(*this, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

void Image::SetNativeSize() {
    if (sprite) Area().SetSizeDelta(sprite->size);
}

void Image::Paint(const Painter& painter, Rect rect) {
    if (!sprite) return;
    // The smaller ratio keeps the proportions: a 100 x 50 sprite in a 200 x 200 rectangle has
    // ratios 2 and 4, and is painted 200 x 100 in the centre.
    const Vec2 room = rect.Size() / sprite->size;
    painter.Picture(sprite->uv, Rect::Around(rect.Center(), sprite->size * std::min(room.x, room.y)), color);
}

void Box::Paint(const Painter& painter, Rect rect) {
    painter.Box(rect, radius, color, bottomColor.value_or(color), blur);
}
