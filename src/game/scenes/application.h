#pragma once

/// Registers the game's scenes and assets with the current run and loads the first scene. It is all that a
/// host calls of the game.
void StartApplication();
