/*
 * Holds the field's angle and makes every change through SetAngle, which also refits the camera. A
 * drag, a new turn or a reset first kills the running turn, whose next step would overwrite the
 * angle.
 */
#include "game/board/input/field_rotation.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "game/board/input/hexa_play_rect.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/screens/support/look_at_camera_billboard.h"

namespace {

void ComeToRest() {
    HexaTileMoveController::onDoneRotating().Raise();
    LookAtCameraBillboard::shouldCheckAngle() = false;
}

}  // namespace

void FieldRotation::RotateField(float pixels) {
    _turn.Kill();
    SetAngle(_angle + pixels * RotateSpeed);
}

void FieldRotation::SnapToClosestAngle() {
    constexpr float SIXTH = 60;
    // A turn that is under way already ends on such an angle.
    if (_turn.IsActive()) return;
    if (std::fmod(_angle, SIXTH) < 1) return ComeToRest();
    RotateFieldToAngle(SIXTH * std::nearbyint(_angle / SIXTH));
}

void FieldRotation::RotateFieldToAngle(float angle) {
    _turn.Kill();
    // Starts from the equivalent of the current angle that lies within 180 degrees of the target.
    // From 350 to 0 the tween runs from -10 to 0, and SetAngle wraps -10 back to 350.
    const float from = angle + std::remainder(_angle - angle, 360.0f);
    _turn = Tweens::Value(this, from, angle, 0.5f, [this](float value) {
                SetAngle(value);
            }).OnComplete(ComeToRest);
}

void FieldRotation::ResetRotation() {
    _turn.Kill();
    SetAngle(0);
}

void FieldRotation::SetAngle(float angle) {
    _angle = glm::mod(angle, 360.0f);
    LookAtCameraBillboard::shouldCheckAngle() = true;
    Object().SetLocalRotation(AngleAxis(_angle, VEC3_FORWARD));
    if (HexaPlayRect* playRect = HexaPlayRect::Instance()) playRect->CalculateAndAplyCamSize();
}
