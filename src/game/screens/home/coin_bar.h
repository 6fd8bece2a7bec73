#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/handle.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

/// The coin counter, with its button to the shop.
class CoinBar : public Component {
public:
    void UpdateCoinText(int value);
    void OnCoinChange(int value);
    void OnButtonAddPressed() const;
    SceneObject* GetCoinTransf() const { return iconTransf.Get(); }
    /// Takes the particles named "Hit" in a loaded template for its `hitParticle`.
    void OnVfxLoadDone(const AssetLoad& handle);

    void OnEnable() override;

    /// Has the trigger "tick".
    Handle<Animator> animator;
    Handle<Label> txtCoin;
    std::string format = "{0}";
    Handle<SceneObject> iconTransf;
    Handle<ParticleSystem> hitParticle;
    /// Whether its button is ignored while tiles move on the board.
    bool isInGame = false;
};
