/*
 * Makes the thick pieces of the kit, which are stacks of nodes: an edge that paints the side and
 * the shadow, a face on top of it, and the content on the face. Panel and Ribbon use the stack as
 * it is, and the buttons hang it inside the tap area that FlatButton makes. PopupFrame puts a
 * shade, a panel and a ribbon together, and PressOnBack ties the back button to one of a popup's
 * buttons.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/spot.h"
#include "game/scenes/kit/theme.h"

// The thick pieces of the kit: panels, buttons and popups.

namespace Kit {
namespace {

// Holds for spots whose two anchors are equal. A stretched spot has only margins in its offsets:
// At::Fill(10) would give -20 by -20.
Vec2 SizeOf(const Spot& spot) {
    return spot.offsetMax - spot.offsetMin;
}

Rect Lowered(Rect rect, float by) {
    return {rect.min - Vec2(0, by), rect.max - Vec2(0, by)};
}

// Follows the shorter side, so a button of 420 by 150 gets a radius of 54.
float RadiusOf(Vec2 size) {
    return std::min(size.x, size.y) * 0.36f;
}

/// The side and the shadow of a slab.
RectTransform& Edge(Parent parent, const Spot& spot, Color color, float radius) {
    // Cream has an edge colour of its own; the test is for that exact colour, and any other is
    // darkened.
    const Color side = color == Theme::CREAM ? Theme::CREAM_EDGE : Theme::Darker(color, 0.32f);
    RectTransform& rect = Node(parent, spot, "Slab");
    rect.Object().Add<Drawing>([side, radius](const Painter& painter, Rect area) {
        // Both shapes are painted below the node's own rectangle, the shadow by 22 units and the
        // side by 14. The shadow comes first so that the side covers it.
        painter.Box(Lowered(area, Theme::BUTTON_EDGE + 8), radius, Theme::SHADOW, Theme::SHADOW, 14);
        painter.Box(Lowered(area, Theme::BUTTON_EDGE), radius, side, side);
    });
    return rect;
}

RectTransform& GlossyFace(Parent parent, Color color, float radius) {
    RectTransform& face = Node(parent, At::Fill(), "Face");
    face.Object().Add<Drawing>([color, radius](const Painter& painter, Rect area) {
        constexpr float INSET = 11;
        painter.Box(area, radius, Theme::Lighter(color, 0.06f), color);
        // The gloss covers the upper half, 11 units in from the rim. Its radius shrinks by the
        // same 11 so that the curves stay parallel, which needs a radius above 11.
        painter.Box({{area.min.x + INSET, area.Center().y}, area.max - INSET}, radius - INSET,
                    Theme::WHITE.WithAlpha(0.3f), Theme::WHITE.WithAlpha(0.1f));
    });
    return face;
}

}  // namespace

RectTransform& Panel(Parent parent, const Spot& spot, Color color, float radius) {
    RectTransform& slab = Edge(parent, spot, color, radius);
    // The coloured face is the slab's first child, so content added to the returned slab lands on
    // top of it.
    Rounded(slab, At::Fill(), color, radius);
    return slab;
}

Label& Ribbon(Parent parent, const Spot& spot, const std::string& key, Color color) {
    const float radius = RadiusOf(SizeOf(spot));
    // The label sits on the face, and the face on the edge, so the whole ribbon is two parents up
    // from what is returned.
    return Words(GlossyFace(Edge(parent, spot, color, radius), color, radius), At::Fill(40, 10, 40, 10),
                 Outlined(Theme::TITLE_TEXT, color), key);
}

Button& FlatButton(Parent parent, std::string name, const Spot& spot) {
    const Vec2 size = SizeOf(spot);
    // Widens only what takes the tap: a side of 100 gains 16 at each end to reach 132, and a side
    // of 150 gains nothing.
    const Vec2 growth = (glm::max(size, Theme::TOUCH_TARGET) - size) / 2.0f;
    auto& button =
        Node(parent, {spot.anchorMin, spot.anchorMax, spot.offsetMin - growth, spot.offsetMax + growth},
             std::move(name))
            .Object()
            .Add<Button>();
    // The face keeps the size that was asked for, so the wider tap area doesn't change the look.
    button.face = Node(button, At::Center(0, 0, size.x, size.y), "Face");
    button.depth = 5;
    return button;
}

Button& BlankButton(Parent parent, std::string name, const Spot& spot, Color color) {
    Button& button = FlatButton(parent, std::move(name), spot);
    const float radius = RadiusOf(SizeOf(spot));
    // The edge hangs on the plain face from FlatButton, and `face` then points to the glossy one
    // above it. Moving `face` thus leaves the edge where it is.
    button.face = GlossyFace(Edge(*button.face, At::Fill(), color, radius), color, radius);
    button.Object().Add<CanvasGroup>();
    // Derived from the edge, here 14 - 4 = 10, so that it stays smaller than the edge if that
    // changes.
    button.depth = Theme::BUTTON_EDGE - 4;
    return button;
}

Button& TextButton(Parent parent, std::string name, const Spot& spot, Color color, const std::string& key,
                   std::string_view sprite) {
    Button& button = BlankButton(parent, std::move(name), spot, color);
    const float height = SizeOf(spot).y;
    // At a height of 140 the icon is 77 wide and spans 28 to 105 from the left; the text then
    // starts at 119, 14 units after it.
    const float icon = sprite.empty() ? 0 : height * 0.55f;
    if (icon > 0) Picture(*button.face, At::Left(28 + icon / 2, 0, icon, icon), sprite);
    Words(*button.face, At::Fill(icon > 0 ? icon + 42 : 28, 8, 28, 8), Outlined(height * 0.42f, color), key);
    return button;
}

Button& IconButton(Parent parent, std::string name, const Spot& spot, Color color, std::string_view sprite) {
    Button& button = BlankButton(parent, std::move(name), spot, color);
    // Sized by the height alone, so the spot should be about square.
    Picture(*button.face, At::Square(SizeOf(spot).y * 0.66f), sprite);
    return button;
}

TextField& Field(Parent parent, std::string name, const Spot& spot) {
    auto& field = Node(parent, spot, std::move(name)).Object().Add<TextField>();
    // A white box lies 6 units inside an edge-coloured one, and the radii 36 and 30 differ by the
    // same 6, which gives a rim of even width.
    Rounded(Rounded(field, At::Fill(), Theme::CREAM_EDGE, 36), At::Fill(6), Theme::WHITE, 30);
    field.label =
        Text(field, At::Fill(34, 8, 34, 8), Inked(Theme::BODY_TEXT).Aligned(TextAlign::Left).Plain());
    return field;
}

Frame PopupFrame(SceneObject& root, const std::string& titleKey, float height, Color color) {
    Place(root);
    root.Add<CanvasGroup>();
    auto& popup = root.Add<UIPopup>();
    popup.showSeconds = Theme::POPUP_SHOW;
    // Hangs on the root and not in the safe area, so the shade also covers the strips that the
    // panel keeps out of.
    Box& overlay = Rounded(root, At::Fill(-8), Theme::SHADE, 0);
    overlay.Area().raycastTarget = true;
    RectTransform& panel = Panel(SafeArea(root), At::Center(0, -20, Theme::PANEL_WIDTH, height));
    popup.container = panel.Object();
    // The ribbon's centre lies on the panel's top edge, so 74 of its 148 units hang into the
    // panel. `color` tints the ribbon only; the panel stays cream.
    return {popup, overlay, panel, Ribbon(panel, At::Top(0, 0, 620, 148), titleKey, color)};
}

Button& CloseButton(const Frame& frame) {
    Button& close =
        IconButton(frame.panel, "Close", At::TopRight(38, 18, 112, 112), Theme::RED, "icon_close");
    PressOnBack(frame.popup.Object(), close);
    return close;
}

void PressOnBack(SceneObject& root, Button& button) {
    // Goes through the button's own OnClick, so whatever listens for a tap also answers the back
    // button.
    button.Listen(root.Add<BackTarget>().onBack, &Button::OnClick);
}

}  // namespace Kit
