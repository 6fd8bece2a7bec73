#pragma once

/// The save-progress popup and the leaderboard page.
void RegisterOnlineScreens();
