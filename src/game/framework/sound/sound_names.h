/*
 * Gives the game's effects constant names for SoundHelper::PlaySfx; each string is a lookup key
 * that must match a database entry, or an error is logged and nothing plays.
 */
#pragma once

/// Entries of the sound database "Sfx".
namespace SoundNames {

inline constexpr const char* SFX_TAP_STACK = "sfx_tap_hexa";
inline constexpr const char* SFX_STACK_APPEAR = "hexa_appear";
inline constexpr const char* SFX_STACK_UNLOCK = "unlock_hexa";
inline constexpr const char* SFX_MERGE = "merge_hexa";
inline constexpr const char* SFX_LOSE = "lose";
inline constexpr const char* SFX_WIN = "Win";
inline constexpr const char* SFX_SFX_CLICK = "Button_Setting_Click";
inline constexpr const char* SFX_COIN_SPEND_1 = "Coin_Spend_1";

}  // namespace SoundNames
