#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/asset_pack.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"

/// Text in the world that faces the screen.
class WorldLabel : public Drawable {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void Draw(DrawList& list) override;
    /// Its text laid out around its point, in world units.
    const TextLayout& Layout();

    /// In world units, as is the offset on the screen.
    float size = 0.7f;
    Vec2 offset{0};
    TextInk ink;

private:
    std::string _text;
    std::optional<TextLayout> _layout;
};

/// A picture in the world that faces the screen.
class WorldSprite : public Drawable {
public:
    WorldSprite(std::string_view sprite, float width)
        : _sprite(AssetPack::Current().FindSprite(sprite)), _width(width) {}

    void Draw(DrawList& list) override;

    Vec2 offset{0};
    float degrees = 0;
    Color color;
    /// How far in front of its position it is drawn, so that what it stands on does not cut it.
    float nearer = 0.8f;

private:
    const Sprite* _sprite;
    float _width;
};
