/*
 * Builds the shop in its two forms, a popup and a page of the home menu, and registers the
 * builders of both, and of the offers, under the names they are asked for by. Both forms go
 * through AddShop, which puts a ShopView on the root and gives it the scroller, the items and the
 * restore button; `isPopup` tells the view which form it has. The popup adds a backdrop, a coin
 * bar, a title and a way to close it.
 */
#include "game/scenes/shop/shop_screens.h"

#include "engine/scene/asset_catalog.h"
#include "engine/ui/widgets/layout_group.h"
#include "game/flow/game_master.h"
#include "game/framework/localization/localization.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/monetisation/purchases/purchase_tracking.h"
#include "game/monetisation/shop/m_button_remove_ads.h"
#include "game/monetisation/shop/shop_view.h"
#include "game/scenes/home/top_bar.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/shop/offer_popups.h"
#include "game/scenes/shop/shop_items.h"
#include "game/screens/home/base_home_menu.h"
#include "game/screens/home/coin_bar.h"

using Cellvane::ShopView;

namespace {

void AddRestoreButton(Kit::Parent parent, ShopView& shop) {
    Button& restore =
        Kit::FlatButton(parent, ShopView::RESTORE_KEY, At::Bottom(0, Theme::TOUCH_TARGET / 2, 480, 76));
    Label& caption = Kit::Words(Kit::Pill(*restore.face, At::Fill()), At::Fill(30, 6, 30, 6),
                                Kit::Inked(Theme::SMALL_TEXT, Theme::WHITE), "SHOP_RESTORE");
    shop.Listen(restore.onClick, &ShopView::OnRestoreButtonPressed);
    // The caption listens for itself, since the handler changes nothing else. The result replaces
    // the caption, and nothing here puts the first text back. The game master must exist before a
    // shop is built, because Instance() is used unchecked.
    caption.Listen(GameMaster::Instance()->Purchases().OnRestoreCompleted, [&caption](bool success) {
        caption.SetText(Quendal::GameFramework::Localized(success ? "SHOP_RESTORED" : "SHOP_RESTORE_FAILED"));
    });
}

/// The list and, below it, the restore button.
ShopView& AddShop(SceneObject& owner, Kit::Parent area, bool isPopup) {
    auto& shop = owner.Add<ShopView>();
    shop.isPopup = isPopup;
    // The list runs in a darker band, at whose edges its items are cut off.
    const Spot band = At::Fill(0, 0, 0, Theme::TOUCH_TARGET);
    Kit::Rounded(area, band, Theme::SHADOW, 0);
    shop.scrollRect = Kit::Scroller(area, band);
    // The column needs no spacing: each item brings a margin of 26 above and below, so two cards
    // lie 52 apart.
    shop.scrollRect->content->Object().Add<LayoutGroup>(LayoutGroup::Axis::Column, 0.0f);
    AddShopItems(shop);
    AddRestoreButton(area, shop);
    return shop;
}

void BuildShopPopup(SceneObject& root) {
    // Title and close button are centred TOP_BAR below the top. The title reaches 65 below that
    // line, so a list that starts 90 below it leaves 25 free.
    constexpr float HEAD = Theme::TOP_BAR + 90;
    Kit::Place(root);
    root.Add<CanvasGroup>();
    root.Add<UIPopup>().showSeconds = Theme::POPUP_SHOW;
    Kit::Backdrop(root);
    RectTransform& safe = Kit::SafeArea(root);
    ShopView& shop = AddShop(root, Kit::Node(safe, At::Fill(0, HEAD, 0, 0)), true);

    // The counter's own way to the shop has no use here.
    BuildCoinBar(safe, false).Object().FindDescendant("AddCoins")->SetActive(false);
    Kit::Words(safe, At::Top(100, Theme::TOP_BAR, 360, 130), Kit::Outlined(96), "SHOP_TITLE");
    Button& close =
        Kit::IconButton(safe, "Close", At::TopRight(110, Theme::TOP_BAR, 120, 120), Theme::RED, "icon_close");
    shop.Listen(close.onClick, &ShopView::Hide);
    // Going back presses the close button, so both ways out end in ShopView::Hide.
    Kit::PressOnBack(root, close);
}

void BuildShopPage(SceneObject& root) {
    Kit::Place(root);
    root.Add<ShopMenu>();
    // The chosen page's icon reaches up into the page.
    AddShop(root, Kit::Node(root, At::Fill(0, 0, 0, 30)), false);
}

}  // namespace

void RegisterShopScreens() {
    AssetCatalog::Current().AddTemplate("ShopPage", BuildShopPage);
    UIPopup::Register(UINameConstants::Shop, BuildShopPopup);
    UIPopup::Register(UINameConstants::NoAdsOffer, BuildNoAdsOfferPopup);
    UIPopup::Register(UINameConstants::SpecialOfferPopup, BuildSpecialOfferPopup);
    UIPopup::Register(UINameConstants::ExtraOffer, BuildExtraOfferPopup);
}

void AddRemoveAdsButton(SceneObject& page) {
    Button& button = Kit::BlankButton(page, "RemoveAds", At::TopRight(110, 110, 140, 140), Theme::CREAM);
    Kit::Picture(*button.face, At::Square(108), "no_ads");
    // The component sits on the button's own object, so the handler and the button it listens to
    // live equally long.
    button.Object().Add<MButtonRemoveAds>().Listen(button.onClick,
                                                   &MButtonRemoveAds::OnRemoveAdsButtonPressed);
}
