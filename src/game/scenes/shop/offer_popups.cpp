/*
 * Builds the offer popups on a common frame that carries the OfferPopup component and the clock.
 * OfferFrame returns the panel, which is then filled with one large product or with a column of
 * three cards. A product is known here by its package name alone. The same name goes to the
 * contents, which look up the amounts, and to the component behind the price button, so what is
 * shown and what is sold agree.
 */
#include "game/scenes/shop/offer_popups.h"

#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

#include "game/monetisation/offers/offer_popup.h"
#include "game/monetisation/packages/noads_system.h"
#include "game/monetisation/packages/product_names.h"
#include "game/monetisation/shop/product_buttons.h"
#include "game/scenes/shop/product_cards.h"

namespace {

using Offer = OfferPopup::Offer;

// The contents end 995 below the top, and the upper edge of the price is at 1260 - 140 - 75 =
// 1045, which leaves 50 between them.
constexpr float SINGLE_OFFER_HEIGHT = 1260;

/// The frame with its clock. Content starts 200 below the top of the panel, which is returned.
RectTransform& OfferFrame(SceneObject& root, Offer offer, const char* titleKey, float height, Color color) {
    const Kit::Frame frame = Kit::PopupFrame(root, titleKey, height, color);
    auto& popup = root.Add<OfferPopup>(offer);
    popup.overlay = frame.overlay;
    popup.Listen(Kit::CloseButton(frame).onClick, &OfferPopup::OnButtonClosePressed);

    Box& clock = Kit::Pill(frame.panel, At::Top(0, 150, 320, 72));
    Kit::Picture(clock, At::Left(44, 0, 50, 50), "icon_clock");
    popup.timeLeft = Kit::Text(clock, At::Fill(80, 4, 20, 4), Kit::Inked(Theme::BODY_TEXT, Theme::WHITE));
    return frame.panel;
}

// The package component gets a node of its own that fills `parent`, and the button hangs below
// that node, so `spot` still counts from the edges of `parent`.
template <class Package>
void AddPrice(Kit::Parent parent, const Spot& spot, std::string product) {
    auto& package = Kit::Node(parent, At::Fill(), "Product").Object().Add<Package>();
    package.packageName = std::move(product);
    ProductCards::PriceButton(package, spot, package);
}

/// A large picture, a line about it, the contents and the price. A package that removes ads says so among its
/// contents, as its card in the shop does.
template <class Package>
void AddSingleOffer(RectTransform& panel, const std::string& product, const char* sprite,
                    const char* textKey) {
    // Taken from the component's type, so the no-ads sign cannot differ from the kind of package
    // that the button belongs to.
    constexpr bool REMOVES_ADS = std::is_base_of_v<Cellvane::NoAdsPackage, Package>;
    Kit::Rays(panel, At::Top(0, 400, 520, 520), Theme::GOLD.WithAlpha(0.6f));
    Kit::Picture(panel, At::Top(0, 400, 380, 320), sprite);
    Kit::Words(panel, At::Top(0, 680, 740, 130), Kit::Inked(46).Wrapped(), textKey);
    ProductCards::Contents(panel, At::Top(0, 880, 760, 230), "coins_3", REMOVES_ADS).Show(product);
    AddPrice<Package>(panel, At::Bottom(0, 140, 500, 150), product);
}

}  // namespace

void BuildNoAdsOfferPopup(SceneObject& root) {
    RectTransform& panel =
        OfferFrame(root, Offer::NoAds, "SHOP_DOUBLE_PACK", SINGLE_OFFER_HEIGHT, Theme::PURPLE);
    // The name that NoadsSystem returns, not DOUBLE_PACK itself, must be used from here on, for
    // the contents as well as the price.
    const std::string product = NoadsSystem::Instance()->ChangePackageName(ProductNames::DOUBLE_PACK, false);
    AddSingleOffer<Cellvane::NoAdsPackage>(panel, product, "no_ads", "OFFER_NO_ADS_TEXT");
}

void BuildSpecialOfferPopup(SceneObject& root) {
    RectTransform& panel =
        OfferFrame(root, Offer::Special, "OFFER_SPECIAL", SINGLE_OFFER_HEIGHT, Theme::ORANGE);
    AddSingleOffer<StandaloneIAPButton>(panel, fmt::format("{}1", ProductNames::SPECIAL_OFFER), "bundle_3",
                                        "OFFER_SPECIAL_TEXT");
}

void BuildExtraOfferPopup(SceneObject& root) {
    constexpr std::array SPRITES{"bundle_1", "bundle_2", "bundle_3"};
    constexpr std::array COLORS{Theme::BLUE, Theme::PURPLE, Theme::GOLD};
    constexpr float ROW = 372;
    // The height is 236 + 3 * 372 = 1352. The cards are centred at 378, 750 and 1122 and are 334
    // high, so 38 remain between two cards and 63 below the last.
    RectTransform& panel = OfferFrame(root, Offer::Special, "OFFER_EXTRA", 236 + 3 * ROW, Theme::ORANGE);
    for (size_t i = 0; i < SPRITES.size(); ++i) {
        // Products count from 1 and the arrays from 0. A space stands before the number here,
        // while the special offer's name has none.
        const std::string product = fmt::format("{} {}", ProductNames::EXTRA_OFFER, i + 1);
        RectTransform& card =
            Kit::Panel(panel, At::Top(0, 378 + ROW * static_cast<float>(i), 780, 334), COLORS[i], 48);
        // The 134 left free at the foot hold the price, which reaches from 26 to 122 above the
        // card's lower edge. The window is 188 high, just enough for contents of 180.
        Box& window = Kit::Rounded(card, At::Fill(12, 12, 12, 134), Theme::CREAM, 38);
        ProductCards::Contents(window, At::Center(0, 0, 720, 180), SPRITES[i], false).Show(product);
        AddPrice<StandaloneIAPButton>(card, At::Bottom(0, 74, 340, 96), product);
    }
}
