/*
 * Declares the function that builds the leaderboard page under a given root object.
 */
#pragma once

class SceneObject;

void BuildLeaderboardPage(SceneObject& root);
