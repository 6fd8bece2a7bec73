#pragma once

#include <string>

#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_popup.h"
#include "support/engine_test.h"

/// A run with an empty canvas of 1080 by 2340 units. Points are in canvas units from its centre.
class CanvasTest : public EngineTest {
protected:
    CanvasTest();

    /// A rectangle around a point of its parent, measured from the parent's centre.
    static RectTransform& AddRect(const Component& parent, Vec2 center = {}, Vec2 size = Vec2(200));
    /// Registers a popup that covers the screen, with one button in the middle, and lets `finish` add to it.
    static void RegisterPopup(const std::string& name, std::function<void(UIPopup&)> finish = nullptr);

    /// Takes no frame.
    void Point(PointerPhase phase, Vec2 point) const;
    void TapAt(Vec2 point) const;
    /// Presses and moves in ten frames, and stays down.
    void Drag(Vec2 from, Vec2 to);
    static void PressKey(Key key);

    Handle<Canvas> canvas;
};
