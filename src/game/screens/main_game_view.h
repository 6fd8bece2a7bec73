#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"
#include "game/framework/ui/ui_content.h"

namespace Base {
class Level;
}

/// The content of the view "MainGame", and the base of the in-play HUD. Its data are the Game and the level
/// object.
class MainGameView : public Quendal::GameFramework::UI::UIContent {
public:
    void OnDataLoaded(const Quendal::GameFramework::UI::ViewData& data) override;

    SceneObject* HUDParent() const { return inGameHUD.Get(); }
    /// The HUD is built once and kept, so there is nothing to clear.
    void ClearHUD() {}
    /// Opens the console, in developer mode only.
    void ActiveCheat();

    Handle<SceneObject> inGameHUD;

private:
    Handle<Base::Level> _level;
};
