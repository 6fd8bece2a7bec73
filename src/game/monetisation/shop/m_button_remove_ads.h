#pragma once

#include "engine/scene/component.h"

/// The button on the game's screens that buys the removal of ads. It goes away once they are removed.
class MButtonRemoveAds : public Component {
public:
    /// Does nothing without the store or a connection.
    void OnRemoveAdsButtonPressed();

    void Awake() override;
};
