/*
 * Draws labels and sprites that face the screen at their object's position, through a Painter from
 * FacingScreen.
 */
#include "engine/render/world_label.h"

#include <utility>

#include "engine/scene/scene_object.h"

void WorldLabel::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layout.reset();
}

void WorldLabel::Draw(DrawList& list) {
    if (_text.empty()) return;
    FacingScreen(list, Object().Position(), 0.9f).Text(Layout(), offset, ink);
}

const TextLayout& WorldLabel::Layout() {
    constexpr Vec2 ROOM(1.4f, 2);
    // Kept until SetText brings a different text, so set `size` before the first call.
    if (!_layout) _layout = TextLayout::Shape(_text, {.size = size}, ROOM);
    return *_layout;
}

void WorldSprite::Draw(DrawList& list) {
    if (!_sprite) return;
    Painter painter = FacingScreen(list, Object().Position(), nearer);
    const float scale = glm::length(Vec3(Object().LocalToWorld()[0]));
    // Turning comes before the offset, so the offset turns with the picture.
    painter.Place({0, 0}, degrees);
    painter.Picture(_sprite->uv,
                    Rect::Around(offset * scale, _sprite->size * (scale * _width / _sprite->size.x)), color);
}
