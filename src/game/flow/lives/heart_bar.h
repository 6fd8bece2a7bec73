#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

/// A countdown as "29:05", "1h 1m" or "1d 1h".
std::string HeartCountdownText(int seconds);

/// Shows the hearts with their countdown or "max", and opens the out-of-lives popup.
class HeartBar : public Component {
public:
    void UpdateTimerNumber(int seconds) { timerLabel->SetText(HeartCountdownText(seconds)); }
    void OnButtonHeartPress() const;

    void OnEnable() override;

    Handle<SceneObject> normalIcon;
    Handle<SceneObject> infiniteIcon;
    Handle<SceneObject> plusButton;
    Handle<Label> countLabel;
    Handle<Label> timerLabel;
    Handle<SceneObject> maxLabel;

private:
    void Show(int count, bool infinite);
};
