#include "game/board/input/hexa_play_rect.h"

#include <algorithm>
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
    const Vec3 extents = HexaMapLoader::GetBounds().Extents();
    const float forHeight = (HexaMapLoader::HighestHeight() + 2 * extents.z + TOP_BAR_PADDING) / 2;
    const float forWidth = extents.x / Screen::Current().Aspect();
    return std::max(std::max(forHeight, forWidth) + EXTRA_CAMERA_PADDING, MIN_CAM_SIZE);
}

void HexaPlayRect::CalculateAndAplyCamSize() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    const float size = CalculateCamSize();
    camera->orthographicSize = size;
    camera->Object().SetPosition({0, 10, (size - MIN_CAM_SIZE) * camera->Aspect() - 10});
    onCameraSizeChanged.Raise(size);
}
