#include "game/board/input/hexa_play_rect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/tray/hexa_stack_randomizer.h"

namespace {

/// The cotangent of the camera's pitch.
constexpr float DEPTH_PER_HEIGHT = 0.7648422f;
/// A press further than this below the tray does not turn the field.
constexpr float TRAY_MARGIN = 1.5f;

struct PlayAreaEvents {
    Event<> onPointerDown, onDrag;
    Event<bool> onRelease;
    Event<float> onRotate;
};

}  // namespace

Event<>& HexaPlayRect::onPointerDown() {
    return PerRun<PlayAreaEvents>().onPointerDown;
}

Event<>& HexaPlayRect::onDrag() {
    return PerRun<PlayAreaEvents>().onDrag;
}

Event<bool>& HexaPlayRect::onRelease() {
    return PerRun<PlayAreaEvents>().onRelease;
}

Event<float>& HexaPlayRect::onRotate() {
    return PerRun<PlayAreaEvents>().onRotate;
}

void HexaPlayRect::Awake() {
    Listen(Screen::Current().onChanged, &HexaPlayRect::CalculateAndAplyCamSize);
}

Vec3 HexaPlayRect::PointerOnGround() {
    const Vec3 point = Camera::Main()->ScreenToWorldPoint({Input::Current().PointerPosition(), 0});
    return {point.x, 0, point.z + DEPTH_PER_HEIGHT * point.y};
}

void HexaPlayRect::OnPointerDown(const PointerEvent& /*event*/) {
    const HexaStackRandomizer* tray = HexaStackRandomizer::Instance();
    _isRotating = tray && PointerOnGround().z > tray->Object().Position().z - TRAY_MARGIN;
    onPointerDown().Raise();
}

void HexaPlayRect::OnPointerMove(const PointerEvent& event) {
    if (_isRotating) onRotate().Raise(RotationStep(event.position));
    onDrag().Raise();
}

void HexaPlayRect::OnPointerUp(const PointerEvent& event) {
    _isRotating = false;
    _tempMouseInput.reset();
    onRelease().Raise(!event.cancelled);
}

float HexaPlayRect::RotationStep(Vec2 pointer) {
    const Vec2 previous = std::exchange(_tempMouseInput, pointer).value_or(pointer);
    const Vec2 arm = previous - Vec2(Camera::Main()->WorldToScreenPoint(fieldCenter->Position()));
    const Vec2 step = pointer - previous;
    const bool isClockwise = arm.x * step.y - arm.y * step.x < -0.00001f;
    return isClockwise ? -glm::length(step) : glm::length(step);
}

float HexaPlayRect::CalculateCamSize() {
    return Frame().size;
}

void HexaPlayRect::CalculateAndAplyCamSize() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    const Framing frame = Frame();
    camera->orthographicSize = frame.size;
    camera->Object().SetPosition(frame.position);
    onCameraSizeChanged.Raise(frame.size);
}

float HexaPlayRect::SizeFor(float width, float height) {
    const Vec3 extents = HexaMapLoader::GetBounds().Extents();
    const float forHeight = (HexaMapLoader::HighestHeight() + 2 * extents.z + TOP_BAR_PADDING) / 2;
    const float forWidth = extents.x / (width / height);
    return std::max(std::max(forHeight, forWidth) + EXTRA_CAMERA_PADDING, MIN_CAM_SIZE);
}

// The board is framed as on a screen without insets. The interface then moves in by the insets, and so do the
// board's top edge and the tray, each by the inset on its side: the camera sees that much more, and the board
// is framed inside the safe area with the same room around it.
HexaPlayRect::Framing HexaPlayRect::Frame() {
    const Screen& screen = Screen::Current();
    const Vec2 full = screen.Size();
    Framing frame{SizeFor(full.x, full.y)};
    frame.position = {0, 10, (frame.size - MIN_CAM_SIZE) * screen.Aspect() - 10};

    const Rect safe = screen.SafeArea().Intersection({{0, 0}, full});
    const HexaStackRandomizer* tray = HexaStackRandomizer::Instance();
    // A host may give none, or an absurd one.
    if (!tray || safe == Rect{{0, 0}, full} || glm::any(glm::lessThan(safe.Size(), full / 2.0f)))
        return frame;

    // How high on the screen a point of the world is, in world units from the camera's middle.
    const Vec3 up = Vec3(0, DEPTH_PER_HEIGHT, 1) / std::sqrt(1 + DEPTH_PER_HEIGHT * DEPTH_PER_HEIGHT);
    const auto height = [&frame, &up](Vec3 point) { return glm::dot(point - frame.position, up); };
    const Bounds bounds = HexaMapLoader::GetBounds();
    const float boardTop = height({0, HexaMapLoader::HighestHeight(), bounds.max.z});
    const float trayMiddle = height(tray->Object().Position());
    // Their pixels from the bottom, moved in by the insets.
    const float perUnit = full.y / (2 * frame.size);
    const float topAt = full.y / 2 + boardTop * perUnit - (full.y - safe.max.y);
    const float trayAt = full.y / 2 + trayMiddle * perUnit + safe.min.y;
    if (topAt - trayAt < (boardTop - trayMiddle) * perUnit / 2) return frame;

    const float size =
        std::max((boardTop - trayMiddle) * full.y / (2 * (topAt - trayAt)), SizeFor(safe.Size().x, full.y));
    const float middle = boardTop - (topAt - full.y / 2) * 2 * size / full.y;
    frame.position.z += middle / up.z;
    frame.position.x = -(safe.Center().x - full.x / 2) * 2 * size / full.y;
    frame.size = size;
    return frame;
}
