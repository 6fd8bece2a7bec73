#pragma once

class HomeMenu;
class LevelGroup;

/// Lays the level map out on the home page.
LevelGroup& BuildLevelMap(HomeMenu& page);
