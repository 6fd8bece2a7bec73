#pragma once

namespace GameConst {

/// The coins of a new player.
inline constexpr int INGAMECURRENCY_START_NUM = 100;
/// How long most buttons hold the button guard after their action, in milliseconds.
inline constexpr int DELAY_BUTTON = 150;

// The switches of the settings screen.
inline constexpr int IDToggleColorBlind = 0;
inline constexpr int IDToggleShowNumber = 1;

}  // namespace GameConst
