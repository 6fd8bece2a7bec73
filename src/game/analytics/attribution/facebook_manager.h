#pragma once

#include "game/framework/singletons/mono_singleton.h"

/// Tells the social network that the application is in use: at the start, and at each return to it.
class FacebookManager : public MonoSingleton<FacebookManager> {
public:
    /// Reports the activation, after starting the network's client if need be.
    void CheckActivate();

    void Start() override;
    void OnApplicationPause(bool paused) override;

    bool isInitManually = false;
};
