#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

/// The start-up bar and its percentage, which glide up to a target.
class LoadingView : public Component {
public:
    /// `loadingSpeed` is in whole bars a second. A lower target is shown at once.
    void SetPercent(float percent, float loadingSpeed);
    void UpdateUI();
    void TweenValue(float val, float time);
    /// Whether the bar shows its end.
    bool IsFull() const { return _percent >= 1; }

    void Start() override { UpdateUI(); }
    void Update() override;

    Handle<Graphic> fillBar;
    Handle<Label> percentage;

private:
    float _percent = 0;
    float _nextPercent = 0;
    float _loadingSpeed = 1;
};
