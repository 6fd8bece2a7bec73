#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Quendal::GameFramework {

/// The component of the very first scene. It asks for nothing, and goes straight on to the start-up scene.
class RequestATT : public Component {
public:
    static constexpr const char* STARTUP_SCENE = "PreloadGlobalServices";

    void OnTapContinueButton() {}

    void Start() override {
        Log::Debug("RequestATT: entering game's startup scene...");
        World::Current().LoadScene(STARTUP_SCENE);
    }
};

}  // namespace Quendal::GameFramework
