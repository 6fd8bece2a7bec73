/*
 * Spreads one score over a row of items in list order: each is filled up to its ScoreRequired
 * before the next gets a share.
 */
#include "game/screens/support/fill_objects_group.h"

#include <algorithm>
#include <numeric>

#include "engine/core/input.h"

float FillObjectsGroup::TotalScore() const {
    return std::accumulate(fillItems.begin(), fillItems.end(), 0.0f,
                           [](float sum, const FillItem& item) { return sum + item.ScoreRequired; });
}

void FillObjectsGroup::ChangeScore(float value) {
    currentScore += value;
    UpdateObjects();
}

// With requirements of 2 and 3 and a score of 4, the first item is full at height 0.6. The 2
// points left fill two thirds of the second, which puts it at 0.2.
void FillObjectsGroup::UpdateObjects() {
    constexpr float HALF_HEIGHT = 0.6f;
    float remaining = currentScore;
    for (const FillItem& item : fillItems) {
        if (remaining <= 0) return;
        item.renderer->OwnMaterial().SetFloat(
            "_FillHeight",
            glm::mix(-HALF_HEIGHT, HALF_HEIGHT, std::min(remaining / item.ScoreRequired, 1.0f)));
        remaining -= item.ScoreRequired;
    }
}

void FillObjectsGroup::Update() {
    if (Input::Current().IsHeld(Key::UpArrow)) UpdateObjects();
}
