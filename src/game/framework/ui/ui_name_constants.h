/*
 * Fixed texts for code that shows a view or popup; where a constant and its text differ, it is the
 * text that is passed on.
 */
#pragma once

/// The names by which views and popups are shown.
namespace UINameConstants {

inline constexpr const char* UI_View_Base_Category = "General";
inline constexpr const char* UI_View_MainGame = "MainGame";
inline constexpr const char* UI_View_Loading = "Loading";
inline constexpr const char* UI_View_DarkenOverlay = "DarkenOverlay";
inline constexpr const char* HomeView = "Home";
// Not the same text as UI_View_Loading, which is "Loading".
inline constexpr const char* LoadingView = "LoadingView";
inline constexpr const char* Result = "Result";

inline constexpr const char* Info = "InfoPopup";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* Pause = "Pause";
// One letter apart from "Setting" below, which is a different popup; mixing the two up still
// compiles.
inline constexpr const char* PopupSettings = "Settings";
/// The settings without the account, for use in a level.
inline constexpr const char* Setting = "Setting";
inline constexpr const char* OutOfSlot = "OutOfSlot";
inline constexpr const char* POPUP_OutOfLive = "POPUP_OutOfLive";
inline constexpr const char* Cheat = "Cheat";
inline constexpr const char* UnlockBooster = "UnlockBooster";
// The constant has one "s" more than its text.
inline constexpr const char* SaveProgresssPopup = "SaveProgressPopup";
// The text shares nothing with the constant's name, so search for both before renaming either.
inline constexpr const char* NoAdsOffer = "DoublePack";
inline constexpr const char* SpecialOfferPopup = "SpecialOfferPopup";
inline constexpr const char* ExtraOffer = "ExtraOffer";

}  // namespace UINameConstants
