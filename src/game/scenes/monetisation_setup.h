#pragma once

class GameMaster;
class SceneObject;

/// Puts the managers of ads, purchases and offers on `object`, and hands the game master its policies.
void AddMonetisation(SceneObject& object, GameMaster& master);
