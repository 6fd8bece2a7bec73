#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// Looks at the interface of the current run as a player would. Positions are in pixels from the top left.
namespace CanvasProbe {

struct Control {
    std::string name;
    Rect rect;
};

/// A text and the box around its letters, clipped to what shows of it.
struct Text {
    std::string text;
    Rect rect;
};

/// What is in sight, from the back to the front.
struct Sight {
    std::vector<std::string> views;
    std::vector<std::string> popups;
    std::vector<Control> controls;
    /// Without their markup.
    std::vector<std::string> labels;
    /// The same, with where each is drawn.
    std::vector<Text> texts;
};

Sight Look();

/// Scrolls the topmost control of that name into view and gives its middle. Throws when there is none, or a
/// press there would not reach it.
Vec2 Reach(std::string_view name);

/// Whether a scroll view is gliding.
bool IsScrolling();

/// Turns a position from the top left into the engine's, from the bottom left, and back.
Vec2 Flip(Vec2 pixels);

}  // namespace CanvasProbe
