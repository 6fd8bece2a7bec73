#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

class Game;

/// Brings the application up: starts the services, waits a limited time for each, initialises the managers in
/// their order and starts the state machine. No service can stop it.
class Boot : public Component {
public:
    void Awake() override;
    void Start() override;

    Handle<Game> mainGame;

private:
    Task<> StartUp();
    Task<> OnDoneLoadingDependencies();
    void OnAttributionIDReturn(std::string id);
};
