/*
 * Fills in the components of freshly instantiated tutorial templates; positions are anchored
 * within the parent rectangle, so the z of the given Vec3 is dropped.
 */
#include "game/flow/tutorial/tutorial_items.h"

#include <utility>

#include "game/framework/utils/common_utils.h"

void TutorialHand::SetupContent(Vec3 position, float rotation) {
    rect->SetAnchoredPosition(Vec2(position));
    rect->Object().SetLocalRotation(FromEuler({0, 0, rotation}));
}

void TutorialBubble::SetupContent(std::string content, Vec3 position) {
    rect->SetAnchoredPosition(Vec2(position));
    text->SetText(std::move(content));
}

void TutorialPopup::SetupContent(int boosterType) {
    type = boosterType;
    // An index outside the list leaves the sprite as it was.
    if (Quendal::GameFramework::CommonUtils::IsIndexValid(type, booster)) image->sprite = booster[type];
}
