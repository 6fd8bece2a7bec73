#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

/// One goal of the presentation. Its icon flies to the HUD, and stays there as the counter's icon.
class GoalTaskItem : public Component {
public:
    void PlayAnim();
    /// Brings the icon home.
    void ResetParent();
    void SetScore(int val) { scoreText->SetText(std::to_string(val)); }

    Event<> onArrival;

    Handle<RectTransform> itemTrans;
    Handle<RectTransform> destTrans;
    Handle<RectTransform> originTrans;
    Vec2 startSize{0};
    Vec2 destSize{0};
    float IconFlyTime = 0.3f;
    /// How far the icon swings out sideways over its flight.
    Curve flyCurve;
    Handle<Label> scoreText;
};
