#pragma once

/// Registers the home view and the settings popups.
void RegisterHomeScreens();
