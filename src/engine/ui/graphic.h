#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/animation/tween_handle.h"
#include "engine/core/math.h"
#include "engine/render/asset_pack.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

/// What a rectangle of the canvas shows. An object has at most one.
class Graphic : public Component {
public:
    virtual void Paint(const Painter& painter, Rect rect) = 0;

    RectTransform& Area() const { return *Object().Get<RectTransform>(); }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    TweenHandle Fade(float to, float seconds);
    float FillAmount() const { return _fillAmount; }
    /// The share of the rectangle, from the left, that the graphic takes.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Awake() override { Area().graphic = this; }

    Color color;

private:
    float _fillAmount = 1;
};

/// A sprite, as large as fits the rectangle.
class Image : public Graphic {
public:
    void SetNativeSize();
    void Paint(const Painter& painter, Rect rect) override;

    const Sprite* sprite = nullptr;
};

/// A rounded rectangle, from `color` at the top to `bottomColor`, if it has one.
class Box : public Graphic {
public:
    void Paint(const Painter& painter, Rect rect) override;

    std::optional<Color> bottomColor;
    float radius = 0;
    float blur = 0;
};

/// A graphic that a function paints.
class Drawing : public Graphic {
public:
    using Function = std::function<void(const Painter&, Rect)>;

    explicit Drawing(Function paint) : _paint(std::move(paint)) {}
    void Paint(const Painter& painter, Rect rect) override { _paint(painter, rect); }

private:
    Function _paint;
};
