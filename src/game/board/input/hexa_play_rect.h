#pragma once

#include <optional>

#include "engine/ui/pointer_router.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

/// The surface under the interface that takes the presses meant for the board, and turns them into events. It
/// also fits the camera to the board.
class HexaPlayRect : public SingletonMonoNoAutoGen<HexaPlayRect>, public PointerHandler {
public:
    static Event<>& onPointerDown();
    static Event<>& onDrag();
    /// With true when the player let go, and false when the press was cancelled.
    static Event<bool>& onRelease();
    /// With the pixels of one drag step, positive when it goes anticlockwise around the field.
    static Event<float>& onRotate();

    /// The point of the board's plane that is under the pointer.
    static Vec3 PointerOnGround();

    /// Half the height that the camera must see, so that the board is framed inside the safe area.
    static float CalculateCamSize();
    void CalculateAndAplyCamSize();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Awake() override;

    Event<float> onCameraSizeChanged;
    /// The point on which the field turns.
    Handle<SceneObject> fieldCenter;

private:
    static constexpr float EXTRA_CAMERA_PADDING = 1.3f;
    static constexpr float TOP_BAR_PADDING = 9;
    static constexpr float MIN_CAM_SIZE = 12;

    float RotationStep(Vec2 pointer);
    struct Framing {
        float size = MIN_CAM_SIZE;
        Vec3 position{0};
    };

    /// Half the height that a screen of that size, with no insets, must see.
    static float SizeFor(float width, float height);
    /// The camera's size and place, for the screen and its safe area.
    static Framing Frame();

    bool _isRotating = false;
    /// Where the last step of a rotation ended.
    std::optional<Vec2> _tempMouseInput;
};
