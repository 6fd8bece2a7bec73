#pragma once

class GameMaster;
class SceneObject;

/// Adds the attribution managers with their event tokens, and gives the game master its level milestones.
void AddAttribution(SceneObject& object, GameMaster& master);
