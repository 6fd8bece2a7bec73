#include "engine/ui/label.h"

#include <utility>

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layout.reset();
}

void Label::Paint(const Painter& painter, Rect rect) {
    if (!_layout || _layoutBox != rect.Size()) {
        _layoutBox = rect.Size();
        _layout = TextLayout::Shape(_text, options, _layoutBox);
    }
    Painter faded = painter;
    faded.opacity *= Alpha();
    faded.Text(*_layout, rect.Center(), ink);
}
