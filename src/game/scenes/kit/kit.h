#pragma once

#include <string>
#include <string_view>

#include "engine/animation/particle_system.h"
#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text_field.h"
#include "game/scenes/kit/spot.h"
#include "game/scenes/kit/theme.h"

/// The pieces that screens are put together from. Each adds itself as the last child of its parent, and so on
/// top.
namespace Kit {

/// An object, or any component of it.
struct Parent {
    Parent(SceneObject& parent) : object(parent) {}
    Parent(const Component& component) : object(component.Object()) {}

    SceneObject& object;
};

struct TextStyle {
    TextStyle Aligned(TextAlign align) const;
    TextStyle Wrapped() const;
    /// For text from other players: no tags, and cut rather than shrunk.
    TextStyle Plain() const;

    TextOptions options;
    TextInk ink;
};

/// White lettering with an outline, for use on `background`. <sprite index=0> is the coin.
TextStyle Outlined(float size, Color background = Theme::VIOLET);
/// Lettering without an outline, for cream panels.
TextStyle Inked(float size, Color color = Theme::BROWN);

/// Gives a template's root its rectangle.
RectTransform& Place(SceneObject& object, const Spot& spot = At::Fill());
RectTransform& Node(Parent parent, const Spot& spot, std::string name = "Node");
/// Lays its active children out side by side, about its centre.
RectTransform& Row(Parent parent, const Spot& spot, float spacing);
/// The part of the screen that no notch, system bar or banner covers.
RectTransform& SafeArea(Parent parent);
/// An unseen sheet that stops the pointer.
RectTransform& Blocker(Parent parent);
/// A vertical scroll view with empty content.
ScrollView& Scroller(Parent parent, const Spot& spot);

Label& Text(Parent parent, const Spot& spot, const TextStyle& style, std::string text = {});
/// A label that shows the text of a localisation key.
Label& Words(Parent parent, const Spot& spot, const TextStyle& style, const std::string& key);
Image& Picture(Parent parent, const Spot& spot, std::string_view sprite, Color tint = {});
Box& Rounded(Parent parent, const Spot& spot, Color color, float radius);
Box& Glow(Parent parent, const Spot& spot, Color color);
/// Slowly turning rays, to stand behind a prize.
Image& Rays(Parent parent, const Spot& spot, Color color);
/// The sign that something is being waited for.
Image& Spinner(Parent parent, const Spot& spot, Color color);
/// Makes a piece grow into place whenever it is activated.
void PopIn(Parent piece);
/// A burst of particles in the canvas, played by the caller.
ParticleSystem& Burst(Parent parent, const Spot& spot, BurstStyle style);
/// The sky with its hexagons, for a screen that must hide what is behind it.
Graphic& Backdrop(Parent parent);
void PaintBackdrop(const Painter& painter, Rect rect);

/// A thick slab with an edge and a shadow.
RectTransform& Panel(Parent parent, const Spot& spot, Color color = Theme::CREAM,
                     float radius = Theme::PANEL_RADIUS);
/// A glossy slab with a title.
Label& Ribbon(Parent parent, const Spot& spot, const std::string& key, Color color = Theme::VIOLET);
/// The dark capsule behind a counter.
Box& Pill(Parent parent, const Spot& spot);
/// A red disc with a number. The disc is the label's parent.
Label& Badge(Parent parent, const Spot& spot);
/// A track with a golden fill, which is returned: set its fill amount.
Box& Bar(Parent parent, const Spot& spot);
/// A switch, drawn by the slider's value.
Slider& Switch(Parent parent, const Spot& spot);

/// A thick button with an empty face: put its content on `*button.face`. The spot must have a fixed size;
/// what takes the tap is never smaller than a finger.
Button& BlankButton(Parent parent, std::string name, const Spot& spot, Color color);
/// A button that shows nothing of its own.
Button& FlatButton(Parent parent, std::string name, const Spot& spot);
/// With a sprite's name, the picture stands before the text.
Button& TextButton(Parent parent, std::string name, const Spot& spot, Color color, const std::string& key,
                   std::string_view sprite = {});
Button& IconButton(Parent parent, std::string name, const Spot& spot, Color color, std::string_view sprite);
TextField& Field(Parent parent, std::string name, const Spot& spot);

/// A popup's parts.
struct Frame {
    UIPopup& popup;
    Box& overlay;
    /// The cream panel, for the popup's content.
    RectTransform& panel;
    Label& title;
};

/// Makes `root` a popup: a dark sheet, and a panel of that height with a ribbon. Content starts 130 below its
/// top.
Frame PopupFrame(SceneObject& root, const std::string& titleKey, float height, Color color = Theme::VIOLET);
/// The red "Close" button on a popup's corner, which the back button also presses.
Button& CloseButton(const Frame& frame);
/// Makes the back button press `button` while `root` is on top.
void PressOnBack(SceneObject& root, Button& button);

}  // namespace Kit
