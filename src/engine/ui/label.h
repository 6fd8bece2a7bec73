#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

/// Text that fits itself into its rectangle. Its colours are the ink's; of `color`, only the alpha counts.
class Label : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void Paint(const Painter& painter, Rect rect) override;
    /// Its text laid out in a box of that size, which is kept until the text or the size changes.
    const TextLayout& Layout(Vec2 box);

    /// Set these before the text.
    TextOptions options;
    TextInk ink;

private:
    std::string _text;
    /// Made when it is first needed, so that a run without a picture never shapes text.
    std::optional<TextLayout> _layout;
    Vec2 _layoutBox{0};
};
