/*
 * Turns an object by the main camera's rotation, once when it is enabled and then on each frame
 * while a switch common to all billboards is on.
 */
#include "game/screens/support/look_at_camera_billboard.h"

#include "engine/core/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

bool& LookAtCameraBillboard::shouldCheckAngle() {
    // A type of its own gives the switch its own entry in the run, which starts as on.
    struct Switch {
        bool on = true;
    };
    return PerRun<Switch>().on;
}

void LookAtCameraBillboard::Update() {
    if (shouldCheckAngle()) Face();
}

void LookAtCameraBillboard::Face() {
    if (const Camera* camera = Camera::Main())
        Object().SetRotation(LookRotation(camera->Object().Rotation() * (forward + updir), VEC3_UP));
}
