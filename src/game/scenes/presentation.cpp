/*
 * Prepares what the screens share. AddPresentation equips a canvas with flying coins, the spot
 * they relate to and the quality and frame rate components, and links the results to the game
 * master. RegisterPictures puts sprites in the asset catalog and records their names in the shared
 * GameAssetRef. Both read from the current asset pack, so it must be loaded first.
 */
#include "game/scenes/presentation.h"

#include <string>

#include <fmt/format.h>

#include "engine/render/asset_pack.h"
#include "engine/render/text_layout.h"
#include "engine/scene/asset_catalog.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_master.h"
#include "game/scenes/home/top_bar.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/spot.h"
#include "game/scenes/kit/theme.h"
#include "game/screens/assets/game_asset_ref.h"
#include "game/screens/flyers/flyer_item.h"
#include "game/screens/flyers/flyer_manager.h"
#include "game/screens/quality/fps_display.h"
#include "game/screens/quality/game_quality_options.h"

namespace {

void BuildCoinFlyer(SceneObject& coin) {
    Kit::Place(coin, At::Square(96));
    coin.Add<Image>().sprite = AssetPack::Current().FindSprite("coin");
    coin.Add<FlyerItem>();
}

// Returns the name it was given, so that one expression both adds the sprite to the catalog and
// stores its name. No name then enters the lists below without its sprite having been added.
std::string Registered(const std::string& sprite) {
    AssetCatalog::Current().Add(sprite, AssetPack::Current().FindSprite(sprite));
    return sprite;
}

}  // namespace

void AddPresentation(SceneObject& canvas, GameMaster& master) {
    // The canvas must already have a descendant called "Flyers", since the result is used without
    // a check.
    SceneObject& flyers = *canvas.FindDescendant("Flyers");
    RectTransform& safeArea = Kit::SafeArea(flyers);
    // An empty node that only marks a place: it takes the layout of CoinIconSpot inside the safe
    // area and shows nothing itself.
    master.coinIcon = Kit::Node(safeArea, CoinIconSpot(), "CoinTarget").Object();
    flyers.Add<FlyerManager>().flyerTemplates = {{{"Coin", BuildCoinFlyer}, nullptr, 10}};

    auto& quality = canvas.Add<GameQualityOptions>();
    quality.localGameOptions = AssetPack::Current().Blob("resources/GameOptions");
    quality.fpsDisplay = canvas.Add<FPSDisplay>();
    quality.fpsDisplay->label =
        Kit::Text(safeArea, At::TopLeft(370, 400, 700, 120), Kit::Outlined(32).Aligned(TextAlign::Left));
    // Replaces the outline colour that the Outlined style chose.
    quality.fpsDisplay->label->ink.outline = Theme::WHITE;
    // Set last, when the quality component has its options and its display.
    master.allowAutoQuality = true;
}

// Call it once: the avatars are appended, so a second call would list all 30 twice, while the
// other lists are replaced.
void RegisterPictures() {
    constexpr int AVATARS = 30;
    GameAssetRef& pictures = GameAssetRef::Shared();
    pictures.goldIcon = Registered("coin");
    pictures.boosterIcons = {Registered("booster_hammer"), Registered("booster_swap"),
                             Registered("booster_refresh")};
    // The names run from avatar_0 to avatar_29, and an avatar's index in the list equals the
    // number in its name.
    for (int i = 0; i < AVATARS; ++i) pictures.avatars.push_back(Registered(fmt::format("avatar_{}", i)));
    pictures.hints = {Registered("hint")};
    // The on and off lists run in parallel, so a language needs an entry at the same index in
    // both.
    pictures.langOnIcons = {Registered("language_en_on")};
    pictures.langOffIcons = {Registered("language_en_off")};
}
