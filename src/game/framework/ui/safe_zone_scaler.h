#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Quendal::GameFramework {

/// Keeps a full-screen rectangle out of the screen's unsafe top, bottom and sides.
class SafeZoneScaler : public Component {
public:
    static Event<>& onRectUpdate();

    void Awake() override;

    /// How far the rectangle may reach into an unsafe area that is a twentieth of the screen.
    float topOffset = 0;
    float bottomOffset = 0;
    bool applyTop = true;
    bool applyBottom = true;

private:
    void UpdateRect();

    bool _isInset = false;
    bool _hasSideInsets = false;
};

}  // namespace Quendal::GameFramework
