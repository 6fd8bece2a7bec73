#pragma once

/// Registers "Demo", the scene of the board and the tray.
void RegisterPlayScene();
