/*
 * Reports what a player could see and press on the canvas, and finds the pixel at which to press a
 * named button. Collect walks the canvas from back to front, carrying clip and opacity down to the
 * children. Look turns that list into names, texts and boxes, while Reach searches it from the
 * front and confirms its choice with a real hit test. Canvas and camera count y from the bottom,
 * and results leave through Flip, which counts it from the top.
 */
#include "hosts/headless/canvas_probe.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/text_layout.h"
#include "engine/render/world_label.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hosts/headless/drive_error.h"

namespace {

/// A rectangle of the canvas that is not transparent, though it may be scrolled out of sight.
struct Shown {
    RectTransform* rect;
    /// What its parents let show, in canvas units.
    Rect clip;
    // True when the rectangle has a size and its centre lies within the clip, so a half-hidden
    // item counts by its middle.
    bool inSight;
    /// Whether it hides the whole screen behind it.
    bool hidesAll;
};

// Clip and opacity are passed by value, so what one child changes does not reach its siblings. An
// object that is inactive, fully transparent or without a RectTransform ends the walk for
// everything below it.
void Collect(const SceneObject& object, Rect clip, float opacity, std::vector<Shown>& shown) {
    RectTransform* rect = object.IsActiveSelf() ? object.Get<RectTransform>() : nullptr;
    if (!rect) return;
    // Group opacities multiply on the way down: a group at 0.5 inside another at 0.5 leaves 0.25.
    if (rect->group) opacity *= rect->group->Alpha();
    if (opacity <= 0) return;
    const Rect area = rect->WorldRect();
    const Rect screen = Canvas::Main()->Area().WorldRect();
    const Box* box = object.Get<Box>();
    const bool solid = box && box->IsEnabled() && opacity * box->Alpha() >= 1;
    // The added unit forgives rounding at the edges. On a screen 1080 units wide an opaque box
    // that covers 1079.5 still hides all, and one that covers 1079 does not.
    shown.push_back(
        {rect, clip, !area.IsEmpty() && clip.Contains(area.Center()),
         solid && glm::all(glm::greaterThan(area.Intersection(clip).Size() + 1.0f, screen.Size()))});
    // This comes after the push because a rectangle clips its children but not itself.
    if (rect->clipsChildren) clip = clip.Intersection(area);
    for (const SceneObject* child : object.Children()) Collect(*child, clip, opacity, shown);
}

std::vector<Shown> CollectAll() {
    std::vector<Shown> shown;
    if (const Canvas* canvas = Canvas::Main())
        Collect(canvas->Object(), canvas->Area().WorldRect(), 1, shown);
    return shown;
}

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

std::string WithoutMarkup(std::string text, bool rich) {
    // The search resumes where the tag was cut out, so "<b>Level</b> 5 " becomes "Level 5 " here
    // and loses its last space below. A '<' that is never closed stays in the text.
    for (size_t open = 0; rich && (open = text.find('<', open)) != std::string::npos;) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        text.erase(open, close + 1 - open);
    }
    // For a text of nothing but spaces the search finds no position, which makes erase remove
    // everything. The next line then adds 1 to that same result, which wraps to 0, and leaves the
    // empty text as it is.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

/// The box around the letters of a layout that is centred on the origin.
Rect LettersOf(const TextLayout& layout) {
    if (layout.pieces.empty()) return {};
    // Starting from the first piece, not from an empty box, keeps the origin out of the result
    // when no letter is there.
    Rect letters = layout.pieces.front().box;
    for (const TextLayout::Piece& piece : layout.pieces) {
        letters.min = glm::min(letters.min, piece.box.min);
        letters.max = glm::max(letters.max, piece.box.max);
    }
    return letters;
}

/// Pixels from the top left of a box in canvas units.
Rect CanvasPixels(const Rect& area) {
    const Canvas& canvas = *Canvas::Main();
    // The upper left corner pairs the least x with the greatest y, since y grows upwards on the
    // canvas. At a screen height of 1920, with one unit to the pixel, a box from (10, 100) to (60,
    // 150) becomes (10, 1770) to (60, 1820).
    return {CanvasProbe::Flip(canvas.CanvasToScreen({area.min.x, area.max.y})),
            CanvasProbe::Flip(canvas.CanvasToScreen({area.max.x, area.min.y}))};
}

Rect PixelsOf(const RectTransform& rect) {
    return CanvasPixels(rect.WorldRect().Intersection(Canvas::Main()->Area().WorldRect()));
}

void AddText(CanvasProbe::Sight& sight, std::string text, Rect pixels) {
    if (text.empty()) return;
    // The copy has to be made before the next line moves the string away. Both lists grow
    // together, so an index means the same text in each.
    sight.labels.push_back(text);
    sight.texts.push_back({std::move(text), pixels});
}

void AddWorldLabel(CanvasProbe::Sight& sight, WorldLabel& label) {
    const Camera* camera = Camera::Main();
    // The text is still reported without a camera, but with an empty box, as there is no place to
    // give.
    if (!camera) return AddText(sight, WithoutMarkup(label.Text(), true), {});
    // It faces the screen, a world unit being as many pixels as the camera shows in one.
    const float pixels = Screen::Current().Size().y / (2 * camera->orthographicSize);
    const Vec2 point = CanvasProbe::Flip(Vec2(camera->WorldToScreenPoint(label.Object().Position())));
    const Rect letters = LettersOf(label.Layout());
    // With a height of 1920 and an orthographic size of 5 a unit is 1920 / 10 = 192 pixels. An
    // offset of 0.5 upwards is then 96 pixels, subtracted below because the point already counts y
    // from the top.
    const Vec2 offset = label.offset * pixels;
    AddText(sight, WithoutMarkup(label.Text(), true),
            {point + Vec2(offset.x + letters.min.x * pixels, -offset.y - letters.max.y * pixels),
             point + Vec2(offset.x + letters.max.x * pixels, -offset.y - letters.min.y * pixels)});
}

void AddCanvasLabel(CanvasProbe::Sight& sight, Label& label, const Shown& shown) {
    const Rect area = shown.rect->LocalRect();
    Rect letters = LettersOf(label.Layout(area.Size()));
    // The layout is centred on the origin while the label's rectangle need not be, so the letters
    // are moved to its centre.
    letters = {letters.min + area.Center(), letters.max + area.Center()};
    const SceneObject& object = label.Object();
    const Vec2 a = object.TransformPoint({letters.min, 0});
    const Vec2 b = object.TransformPoint({letters.max, 0});
    // A negative scale can swap the two corners, so they are sorted before the box is cut to what
    // the parents let show.
    const Rect seen = Rect{glm::min(a, b), glm::max(a, b)}.Intersection(shown.clip);
    AddText(sight, WithoutMarkup(label.Text(), label.options.rich),
            seen.IsEmpty() ? Rect{} : CanvasPixels(seen));
}

}  // namespace

CanvasProbe::Sight CanvasProbe::Look() {
    Sight sight;
    for (const SceneObject* root : World::Current().Roots()) {
        for (const UIPanel* panel : root->GetAllInChildren<UIPanel>()) {
            if (!panel->IsVisible()) continue;
            if (dynamic_cast<const UIView*>(panel)) sight.views.push_back(panel->Object().name);
            if (dynamic_cast<const UIPopup*>(panel)) sight.popups.push_back(panel->Object().name);
        }
        for (WorldLabel* label : root->GetAllInChildren<WorldLabel>()) {
            if (label->IsEnabled()) AddWorldLabel(sight, *label);
        }
    }
    for (const Shown& shown : CollectAll()) {
        // Everything gathered so far lies behind this rectangle, world labels included, so it is
        // dropped. The rectangle's own button or label is added afterwards and stays. Views and
        // popups are kept, since they tell what is open and not what is in sight.
        if (shown.hidesAll) {
            sight.controls.clear();
            sight.labels.clear();
            sight.texts.clear();
        }
        if (!shown.inSight) continue;
        const SceneObject& object = shown.rect->Object();
        if (Enabled<Button>(object)) sight.controls.push_back({object.name, PixelsOf(*shown.rect)});
        if (auto* label = Enabled<Label>(object); label && label->Alpha() > 0)
            AddCanvasLabel(sight, *label, shown);
    }
    return sight;
}

Vec2 CanvasProbe::Reach(std::string_view name) {
    const std::vector<Shown> all = CollectAll();
    // Searching from the end finds the frontmost of several buttons with the same name. One that
    // is scrolled out of sight also counts if the middle of its scroll view is on the canvas,
    // because it can be brought in.
    const auto control = std::find_if(all.rbegin(), all.rend(), [name](const Shown& shown) {
        const SceneObject& object = shown.rect->Object();
        if (object.name != name || !Enabled<Button>(object)) return false;
        const auto* scroll = object.GetInParent<ScrollView>();
        return shown.inSight || (scroll && Canvas::Main()->Area().WorldRect().Contains(
                                               scroll->Object().Get<RectTransform>()->WorldRect().Center()));
    });
    if (control == all.rend()) throw DriveError("there is no visible control named {}", name);

    const RectTransform& rect = *control->rect;
    if (auto* scroll = rect.Object().GetInParent<ScrollView>()) scroll->ScrollIntoView(rect);
    // The middle is read after the scrolling, which may have moved the button.
    const Vec2 middle = rect.WorldRect().Center();
    const SceneObject* hit = Canvas::Main()->HitTest(middle);
    // A press often lands on a child, such as the button's label. The handlers are compared
    // because that child passes as long as the nearest handler above it is the button's own.
    if (!hit || hit->GetInParent<PointerHandler>() != rect.Object().Get<PointerHandler>())
        throw DriveError("{} is covered{}", name, hit ? " by " + hit->name : "");
    return Flip(Canvas::Main()->CanvasToScreen(middle));
}

bool CanvasProbe::IsScrolling() {
    if (!Canvas::Main()) return false;
    const auto scrolls = Canvas::Main()->Object().GetAllInChildren<ScrollView>();
    return std::any_of(scrolls.begin(), scrolls.end(),
                       [](const ScrollView* scroll) { return scroll->IsEnabled() && scroll->IsMoving(); });
}

// Flipping twice gives the first point back, so this converts in both directions: at a height of
// 1920, y = 100 becomes 1820 and 1820 becomes 100.
Vec2 CanvasProbe::Flip(Vec2 pixels) {
    return {pixels.x, Screen::Current().Size().y - pixels.y};
}
