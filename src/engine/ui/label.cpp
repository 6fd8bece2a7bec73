/*
 * Paints text from a cached layout, which SetText drops and Layout shapes again on demand.
 */
#include "engine/ui/label.h"

#include <utility>

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layout.reset();
}

void Label::Paint(const Painter& painter, Rect rect) {
    Painter faded = painter;
    faded.opacity *= Alpha();
    faded.Text(Layout(rect.Size()), rect.Center(), ink);
}

const TextLayout& Label::Layout(Vec2 box) {
    // Changing the options alone does not shape the text again; a new text or box does.
    if (!_layout || _layoutBox != box) {
        _layoutBox = box;
        _layout = TextLayout::Shape(_text, options, _layoutBox);
    }
    return *_layout;
}
