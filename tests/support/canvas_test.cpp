/*
 * Sets up a scene with one canvas and sends pointer and key input to it. Points are given in
 * canvas units and converted to screen positions on the way.
 */
#include "support/canvas_test.h"

#include "engine/ui/pointer_router.h"

CanvasTest::CanvasTest() {
    SceneObject& object = SceneObject::Create("Canvas");
    object.Add<RectTransform>();
    object.Add<Camera>();
    canvas = object.Add<Canvas>();
    object.Add<PointerRouter>();
}

RectTransform& CanvasTest::AddRect(const Component& parent, Vec2 center, Vec2 size) {
    return RectTransform::Create(parent.Object(), "Rect").Place(Vec2(0.5f), center, size);
}

void CanvasTest::RegisterPopup(const std::string& name, std::function<void(UIPopup&)> finish) {
    SceneObject& root = Canvas::Main()->Object();
    // The layer is made on the first registration and shared by later ones.
    if (!root.FindDescendant("Popups")) UIPopup::SetLayer(RectTransform::Create(root, "Popups").Object());
    // Captures `finish` by value, because the builder can run after this call has returned. An
    // empty `finish` is allowed.
    UIPopup::Register(name, [finish](SceneObject& object) {
        object.Add<RectTransform>().Stretch({0, 0}, {1, 1}).raycastTarget = true;
        object.Add<CanvasGroup>();
        auto& popup = object.Add<UIPopup>();
        popup.buttons = {AddRect(popup).Object().Add<Button>()};
        if (finish) finish(popup);
    });
}

void CanvasTest::Point(PointerPhase phase, Vec2 point) const {
    Input::Current().SendPointer(phase, canvas->CanvasToScreen(point));
}

// No frame runs between press and release.
void CanvasTest::TapAt(Vec2 point) const {
    Point(PointerPhase::Down, point);
    Point(PointerPhase::Up, point);
}

// Moves in ten equal steps with a frame after each; step 3 lies at 0.3 of the way. The pointer
// stays down at the end, so the caller must release it.
void CanvasTest::Drag(Vec2 from, Vec2 to) {
    constexpr int STEPS = 10;
    Point(PointerPhase::Down, from);
    for (int step = 1; step <= STEPS; ++step) {
        Point(PointerPhase::Move, glm::mix(from, to, static_cast<float>(step) / STEPS));
        Frames();
    }
}

void CanvasTest::PressKey(Key key) {
    Input::Current().SendKey(key, true);
    Input::Current().SendKey(key, false);
}
