/*
 * Makes the simple pieces of a screen: places, texts, pictures, boxes and small animated or drawn
 * parts. Nearly all of them go through Node, which adds a named child and gives it its rectangle,
 * and then put components on that child and return the one a caller is likely to change. Larger
 * pieces are built from smaller ones, so a change to Node, Rounded or Text reaches far. Where a
 * size is worked out from a Spot's offsets, the spot must have a fixed size, since a stretched one
 * holds only margins there.
 */
#include "game/scenes/kit/kit.h"

#include <array>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/render/asset_pack.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/layout_group.h"
#include "game/framework/localization/auto_load_text.h"
#include "game/framework/ui/safe_zone_scaler.h"

using Quendal::GameFramework::AutoLoadText;

namespace Kit {
namespace {

// The position in this array is the index that a sprite tag uses, so new names belong at the end.
constexpr std::array<const char*, 1> INLINE_SPRITES = {"coin"};

// The turn is the animator's default clip, so no caller has to start it. It ends at -360 degrees,
// the same pose as 0, so it repeats without a jump.
Image& KeepTurning(Image& image, float secondsPerTurn) {
    const auto turn = [&image](float t) {
        image.Object().SetLocalRotation(AngleAxis(-360 * t, VEC3_FORWARD));
    };
    auto& animator = image.Object().Add<Animator>();
    animator.AddClip("turn", {secondsPerTurn, turn, true});
    animator.defaultClip = "turn";
    return image;
}

}  // namespace

// Like the other two modifiers, it returns a changed copy, so calls can be chained and a style
// shared by several labels stays as it was.
TextStyle TextStyle::Aligned(TextAlign align) const {
    TextStyle style = *this;
    style.options.align = align;
    return style;
}

TextStyle TextStyle::Wrapped() const {
    TextStyle style = *this;
    style.options.wrap = true;
    return style;
}

// With rich text off, a tag typed into a name shows as plain characters. The scale has a floor of
// 0.8, so text of size 48 goes no lower than 38.4.
TextStyle TextStyle::Plain() const {
    TextStyle style = *this;
    style.options.rich = false;
    style.options.minScale = 0.8f;
    return style;
}

// Starts from Inked to keep the size and the inline sprites, then replaces the whole ink. The
// outline is the background colour darkened, so it suits whatever the text stands on.
TextStyle Outlined(float size, Color background) {
    TextStyle style = Inked(size, Theme::WHITE);
    style.ink = {Theme::WHITE, Theme::Darker(background, 0.58f), 0.075f, 0.06f};
    return style;
}

TextStyle Inked(float size, Color color) {
    return {{.size = size, .inlineSprites = INLINE_SPRITES}, {color}};
}

RectTransform& Place(SceneObject& object, const Spot& spot) {
    return object.Add<RectTransform>().Stretch(spot.anchorMin, spot.anchorMax, spot.offsetMin,
                                               spot.offsetMax);
}

RectTransform& Node(Parent parent, const Spot& spot, std::string name) {
    return Place(parent.object.AddChild(std::move(name)), spot);
}

RectTransform& Row(Parent parent, const Spot& spot, float spacing) {
    RectTransform& row = Node(parent, spot, "Row");
    row.Object().Add<LayoutGroup>(LayoutGroup::Axis::Row, spacing);
    return row;
}

// Two nested rectangles share the work: the scaler handles the outer one, and the inner one only
// lifts its bottom edge above the banner. Callers get the inner one.
RectTransform& SafeArea(Parent parent) {
    RectTransform& safe = Node(parent, At::Fill(), "SafeZone");
    safe.Object().Add<Quendal::GameFramework::SafeZoneScaler>();
    RectTransform& free = Node(safe, At::Fill(), "AboveBanner");
    // The canvas is looked up once, now, so the parent must already hang under it. Otherwise the
    // inner rectangle keeps its full height.
    if (Canvas* canvas = parent.object.GetInParent<Canvas>()) {
        const auto follow = [canvas, &free] {
            // The inset is turned from pixels into canvas units: 300 pixels at 2 pixels per unit
            // lift the edge by 150.
            free.SetOffsets({0, canvas->BottomInset() / canvas->PixelsPerUnit()}, {0, 0});
        };
        free.Listen(canvas->onLayoutChanged, follow);
        // Sets the offset for the present layout, as the event comes only with the next change.
        follow();
    }
    return free;
}

RectTransform& Blocker(Parent parent) {
    RectTransform& sheet = Node(parent, At::Fill(), "Blocker");
    sheet.raycastTarget = true;
    return sheet;
}

ScrollView& Scroller(Parent parent, const Spot& spot) {
    auto& scroll = Node(parent, spot, "Scroller").Object().Add<ScrollView>();
    // The content is as wide as the view, has no height yet, and hangs from the top edge. With its
    // pivot at the top it grows downwards once a height is set.
    scroll.content = Node(scroll, {{0, 1}, {1, 1}, {0, 0}, {0, 0}}, "Content").SetPivot({0.5f, 1});
    return scroll;
}

Label& Text(Parent parent, const Spot& spot, const TextStyle& style, std::string text) {
    auto& label = Node(parent, spot, "Label").Object().Add<Label>();
    label.options = style.options;
    label.ink = style.ink;
    label.SetText(std::move(text));
    return label;
}

Label& Words(Parent parent, const Spot& spot, const TextStyle& style, const std::string& key) {
    Label& label = Text(parent, spot, style);
    // The label starts without text; this component fills it from the key.
    label.Object().Add<AutoLoadText>(key);
    return label;
}

Image& Picture(Parent parent, const Spot& spot, std::string_view sprite, Color tint) {
    auto& image = Node(parent, spot, std::string(sprite)).Object().Add<Image>();
    // An empty name leaves the sprite unset, for a picture whose sprite is chosen later, such as
    // an avatar.
    if (!sprite.empty()) image.sprite = AssetPack::Current().FindSprite(sprite);
    image.color = tint;
    return image;
}

Box& Rounded(Parent parent, const Spot& spot, Color color, float radius) {
    auto& box = Node(parent, spot, "Box").Object().Add<Box>();
    box.color = color;
    box.radius = radius;
    return box;
}

Box& Glow(Parent parent, const Spot& spot, Color color) {
    // Right only for a spot of fixed size: At::Fill() would give a width of 0, and so no blur. A
    // glow 460 wide gets a blur of about 153.
    const float width = spot.offsetMax.x - spot.offsetMin.x;
    Box& glow = Rounded(parent, spot, color, width);
    glow.blur = width / 3;
    return glow;
}

Image& Rays(Parent parent, const Spot& spot, Color color) {
    return KeepTurning(Picture(parent, spot, "fx_rays", color), 24);
}

Image& Spinner(Parent parent, const Spot& spot, Color color) {
    return KeepTurning(Picture(parent, spot, "icon_spinner", color), 0.9f);
}

void PopIn(Parent piece) {
    auto& animator = piece.object.Add<Animator>();
    // OutBack passes 1 before it settles there, so the piece swells a little too large and then
    // springs back.
    animator.AddClip("in", {Theme::POPUP_SHOW, [&object = piece.object](float t) {
                                object.SetLocalScale(Vec3(Evaluate(Ease::OutBack, t)));
                            }});
    animator.defaultClip = "in";
}

ParticleSystem& Burst(Parent parent, const Spot& spot, BurstStyle style) {
    SceneObject& object = Node(parent, spot, "Burst").Object();
    auto& particles = object.Add<ParticleSystem>(std::move(style));
    // The particles live in the canvas's space, and the Drawing on the same object paints them, so
    // they are layered like any other piece.
    particles.inWorld = false;
    object.Add<Drawing>([&particles](const Painter& painter, Rect) { particles.Paint(painter); });
    return particles;
}

Graphic& Backdrop(Parent parent) {
    // Built on Blocker, so the sheet takes the pointer as well as hiding what is behind it.
    return Blocker(parent).Object().Add<Drawing>(PaintBackdrop);
}

void PaintBackdrop(const Painter& painter, Rect rect) {
    // Each is a place from (0, 0) to (1, 1), and a size.
    constexpr std::array<Vec3, 9> HEXAGONS = {{{0.57f, 0.99f, 340},
                                               {0.7f, 0.85f, 330},
                                               {0.17f, 0.88f, 120},
                                               {0.05f, 0.55f, 300},
                                               {0.9f, 0.52f, 130},
                                               {0.64f, 0.32f, 250},
                                               {0.22f, 0.2f, 150},
                                               {0.77f, 0.04f, 340},
                                               {1.0f, 0.08f, 220}}};
    // Grows the sky by 4 units on each side, so that its rim stays out of sight.
    const Rect sky = Rect::Around(rect.Center(), rect.Size() + 8.0f);
    // The lower half reaches 4 units above the centre and the upper half is painted over that, so
    // no gap can open where they meet.
    painter.Box({sky.min, {sky.max.x, sky.Center().y + 4}}, 0, Theme::SKY_MIDDLE, Theme::SKY_BOTTOM);
    painter.Box({{sky.min.x, sky.Center().y}, sky.max}, 0, Theme::SKY_TOP, Theme::SKY_MIDDLE);
    // Without the sprite the plain sky remains.
    const Sprite* hexagon = AssetPack::Current().FindSprite("fx_hexagon");
    if (!hexagon) return;
    // On a rectangle 1080 by 1920 centred on the origin, the place (0.17, 0.88) falls at (-356.4,
    // 729.6). The sizes are in canvas units and do not grow with the rectangle.
    for (const Vec3& at : HEXAGONS)
        painter.Picture(hexagon->uv, Rect::Around(rect.min + rect.Size() * Vec2(at), Vec2(at.z)),
                        Theme::WHITE.WithAlpha(0.05f));
}

Box& Pill(Parent parent, const Spot& spot) {
    return Rounded(parent, spot, Theme::PILL, Theme::PANEL_RADIUS);
}

Label& Badge(Parent parent, const Spot& spot) {
    Box& disc = Rounded(parent, spot, Theme::WHITE, Theme::PANEL_RADIUS);
    // Set in by 5, which leaves a white ring around the red.
    Rounded(disc, At::Fill(5), Theme::RED, Theme::PANEL_RADIUS);
    return Text(disc, At::Fill(10), Inked(46, Theme::WHITE));
}

// The fill is a child of the track and starts empty. Callers that must hide the whole bar rely on
// the fill's parent being the track.
Box& Bar(Parent parent, const Spot& spot) {
    Box& fill =
        Rounded(Pill(parent, spot), At::Fill(9), Theme::Lighter(Theme::GOLD, 0.35f), Theme::PANEL_RADIUS);
    fill.bottomColor = Mix(Theme::GOLD, Theme::ORANGE, 0.3f);
    fill.SetFillAmount(0);
    return fill;
}

// Needs a spot of fixed size. At 180 by 100 the knob is 84 wide and moves from -40 at value 0 to
// 40 at value 1, which leaves 8 units between it and the track's end.
Slider& Switch(Parent parent, const Spot& spot) {
    const Vec2 size = spot.offsetMax - spot.offsetMin;
    Box& track = Rounded(parent, spot, Theme::CREAM_EDGE, size.y);
    RectTransform& knob = Rounded(track, At::Square(size.y - 16), Theme::WHITE, size.y).Area();
    auto& slider = track.Object().Add<Slider>();
    slider.Listen(slider.onValueChanged, [&track, &knob, size](float value) {
        track.color = Mix(Theme::CREAM_EDGE, Theme::GREEN, value);
        knob.SetAnchoredPosition({(value - 0.5f) * (size.x - size.y), 0});
    });
    return slider;
}

}  // namespace Kit
