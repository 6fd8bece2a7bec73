#pragma once

#include "engine/scene/scene_object.h"

void BuildNoAdsOfferPopup(SceneObject& root);
void BuildSpecialOfferPopup(SceneObject& root);
/// Three packs to choose from.
void BuildExtraOfferPopup(SceneObject& root);
