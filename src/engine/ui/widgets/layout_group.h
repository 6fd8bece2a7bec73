#pragma once

#include "engine/scene/component.h"

/// Lines up its active children, which keep their sizes: in a row about its centre, or in a column from its
/// top, which then also sets its height.
class LayoutGroup : public Component {
public:
    enum class Axis { Row, Column };

    LayoutGroup(Axis axis, float spacing) : _axis(axis), _spacing(spacing) {}

    void Awake() override;
    void LateUpdate() override;

private:
    Axis _axis;
    float _spacing;
};
