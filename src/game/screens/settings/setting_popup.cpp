/*
 * Keeps the display switches as bits of one stored integer and puts a change into effect at once.
 * A press handler calls Flip, which reads the bit, stores its opposite, slides the matching slider
 * and hands back the new state for the game to apply. Start goes the other way and sets the
 * sliders from the stored bits. A toggle's id is therefore both its bit number and its index in
 * `sliders`.
 */
#include "game/screens/settings/setting_popup.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/render/asset_pack.h"
#include "engine/storage/preferences.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/stacks/hexa_tile.h"
#include "game/board/stacks/object_pool.h"
#include "game/flow/game_const.h"
#include "game/flow/game_master.h"
#include "game/framework/utils/common_utils.h"
#include "game/screens/assets/game_asset_ref.h"

namespace CommonUtils = Quendal::GameFramework::CommonUtils;

int SettingPopup::TogglesMask() {
    return Preferences::GetInt(strToggleMask);
}

void SettingPopup::SetTogglesMask(int mask) {
    Preferences::SetInt(strToggleMask, mask);
    Log::Debug("{}", mask);
}

// The other bits stay as they are: with a mask of 5, switching toggle 1 on stores 5 | 2 = 7.
void SettingPopup::SetToggle(int toggleID, bool isActive) {
    const auto bit = static_cast<int>(1U << (toggleID & 31));
    SetTogglesMask(isActive ? TogglesMask() | bit : TogglesMask() & ~bit);
}

// Moves the wanted bit down to the lowest place, so the answer is 0 or 1: a mask of 6 gives 1 for
// toggle 2 and 0 for toggle 0.
int SettingPopup::GetToggleValue(int toggleID) {
    return TogglesMask() >> (toggleID & 31) & 1;
}

bool SettingPopup::Flip(int toggleID) {
    constexpr float SLIDE = 0.1f;
    const bool on = GetToggleValue(toggleID) == 0;
    SetToggle(toggleID, on);
    sliders.at(toggleID)->TweenTo(on ? 1 : 0, SLIDE);
    return on;
}

void SettingPopup::OnToggleColorBlind() {
    Guarded([this] {
        // Flip runs only when there is a pool; without one, the stored bit and the slider stay as
        // they were.
        if (ObjectPool* pool = ObjectPool::Instance())
            pool->GetTile().SetActiveIcons(Flip(GameConst::IDToggleColorBlind));
    });
}

void SettingPopup::OnToggleShowNumber() {
    Guarded([this] { HexaBaseTile::showTopTileCount() = Flip(GameConst::IDToggleShowNumber); });
}

void SettingPopup::OnClick_ButtonRate() {
    Guarded([] { GameMaster::Instance()->OpenStorePage(); });
}

void SettingPopup::OnTermOfUseButtonPressed() {
    Guarded([] { Use<Device>().OpenUrl(CommonUtils::GetTermsURL()); });
}

void SettingPopup::OnPrivacyButtonPressed() {
    Guarded([] { Use<Device>().OpenUrl(CommonUtils::GetPrivacyURL()); });
}

Task<> SettingPopup::OnLanguageSpriteLoaded(AssetLoad handle) {
    // An invalid handle ends the wait as well as a finished load does; with no sprite to show, the
    // icon is then left alone.
    co_await WaitAtEndOfFrameUntil([&] { return handle.IsDone() || !handle.IsValid(); });
    const Sprite* sprite = GameAssetRef::SpriteOf(handle);
    if (!sprite || !languageIcon) co_return;
    languageIcon->sprite = sprite;
    languageIcon->SetNativeSize();
    languageIcon->color = {};
}

void SettingPopup::Start() {
    SettingBase::Start();
    for (size_t id = 0; id < sliders.size(); ++id)
        sliders[id]->SetValue(static_cast<float>(GetToggleValue(static_cast<int>(id))));
}
