#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

struct FillItem {
    Handle<MeshRenderer> renderer;
    float ScoreRequired = 1;
};

/// Fills a row of models, one after another, as a score rises.
class FillObjectsGroup : public Component {
public:
    float TotalScore() const;
    void ChangeScore(float value);
    /// Items beyond the score keep their fill.
    void UpdateObjects();

    void Update() override;

    std::vector<FillItem> fillItems;
    float currentScore = 0;
};
