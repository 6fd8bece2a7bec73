#pragma once

#include "engine/scene/component.h"

/// The button on the game's screens that buys the removal of ads. It shows only while the package table knows
/// the product, and goes away once ads are removed.
class MButtonRemoveAds : public Component {
public:
    /// Does nothing without the store or a connection.
    void OnRemoveAdsButtonPressed();

    void Awake() override;
};
