#pragma once

#include "engine/scene/scene_object.h"

class GameMaster;

/// Adds to the canvas what the whole game shares: the coin flyers, and the graphics quality with its meter.
void AddPresentation(SceneObject& canvas, GameMaster& master);

/// Enters the small pictures in the catalogue, and their keys in the shared GameAssetRef.
void RegisterPictures();
