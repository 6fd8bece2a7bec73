/*
 * Fills the shop's list with products, headings and the button for more offers. Each item comes
 * from AddItem, which makes it inactive, gives it its entry animation and appends it to
 * `itemLists`, so the order of calls in AddShopItems is the order of that list. The product makers
 * then add a package component to the item, draw a card in it, and hand the component the labels
 * and pictures it needs.
 */
#include "game/scenes/shop/shop_items.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "game/monetisation/packages/product_names.h"
#include "game/monetisation/shop/product_buttons.h"
#include "game/scenes/shop/product_cards.h"

using namespace Cellvane;
using namespace ProductNames;

namespace {

constexpr float CARD_WIDTH = 970;
/// Room above and below a card, for its tag and its edge.
constexpr float CARD_MARGIN = 26;
constexpr float CARD_RADIUS = 52;
constexpr Vec2 PRICE{290, 112};

// `product` is the package name and is not shown; the caption comes from `titleKey`. With a null
// `tagKey` the card gets only the hidden best-value tag.
struct BundleCard {
    const char* product;
    const char* titleKey;
    const char* sprite;
    Color color;
    const char* tagKey = nullptr;
    bool removesAds = false;
};

// The rows are added to the shop in this order. The count in the type must be kept equal to the
// number of rows: missing rows would become entries with null names.
constexpr std::array<BundleCard, 7> BUNDLES = {{
    {BEGINNER_BUNDLE, "SHOP_BEGINNER", "bundle_1", Theme::ORANGE, "SHOP_TAG_STARTER"},
    {DAILY_OFFER, "SHOP_DAILY", "coins_2", Theme::BLUE},
    {WEEKLY_BUNDLE, "SHOP_WEEKLY", "bundle_2", Theme::ORANGE},
    {DOUBLE_PACK, "SHOP_DOUBLE_PACK", "coins_3", Theme::RED, nullptr, true},
    {NO_ADS_BUNDLE, "SHOP_NO_ADS_BUNDLE", "bundle_2", Theme::PURPLE, nullptr, true},
    {ShopView::FIND_BUNDLE_KEY, "SHOP_FIND", "coins_4", Theme::TEAL},
    {LEGENDARY_BUNDLE, "SHOP_LEGENDARY", "bundle_3", Theme::GOLD},
}};

struct CoinCard {
    const char* product;
    const char* sprite;
    const char* tagKey = nullptr;
};

constexpr std::array<CoinCard, 6> COIN_PACKS = {{
    {SMALL_GOLDS, "coins_1"},
    {"Medium Golds Package", "coins_2"},
    {"Large Golds Package", "coins_3", "SHOP_TAG_POPULAR"},
    {"Huge Golds Package", "coins_4"},
    {"Giant Golds Package", "coins_5"},
    {"Mega Golds Package", "coins_6"},
}};

/// Lets the item grow into place whenever it is activated.
void EaseIn(SceneObject& item) {
    auto& group = item.Add<CanvasGroup>();
    auto& animator = item.Add<Animator>();
    // OutBack runs past 1 before it settles, so the item swells slightly beyond its full size,
    // while the opacity only rises. The clip starts at a scale of 0.85 and an opacity of 0. It
    // holds references to the item and its group, so it must not outlive them.
    animator.AddClip("appear",
                     {Theme::POPUP_SHOW, [&item, &group](float t) {
                          group.SetAlpha(Evaluate(Ease::OutCubic, t));
                          item.SetLocalScale(Vec3(glm::mix(0.85f, 1.0f, Evaluate(Ease::OutBack, t))));
                      }});
    animator.defaultClip = "appear";
}

// `height` is that of the card. The item is 52 higher, so a bundle of 400 takes up 452 in the
// list.
SceneObject& AddItem(ShopView& shop, const char* name, float height) {
    SceneObject& item =
        Kit::Node(shop, At::Center(0, 0, CARD_WIDTH, height + 2 * CARD_MARGIN), name).Object();
    // Inactive before the animator is added, so that the entry animation belongs to the first
    // showing and not to the building of the list.
    item.SetActive(false);
    EaseIn(item);
    shop.itemLists.emplace_back(item);
    return item;
}

template <class Package>
Package& AddProduct(ShopView& shop, const char* product, float height) {
    // The item is still inactive at this point, so the package has its name before it is first
    // activated.
    auto& package = AddItem(shop, "Product", height).Add<Package>();
    package.packageName = product;
    return package;
}

RectTransform& Card(const IAPButton& package, Color color) {
    // The side edges have no margin, the upper and lower ones 26 each. A tag is 60 high, centred
    // 14 below the card's upper edge and tilted by 4 degrees, so it rises about 24 above the card
    // and stays within the item.
    return Kit::Panel(package, At::Fill(0, CARD_MARGIN, 0, CARD_MARGIN), color, CARD_RADIUS);
}

// The centre lies 290 / 2 + 30 = 175 from the right edge, which leaves 30 free beside the button.
Spot PriceAtRight() {
    return At::Right(PRICE.x / 2 + 30, 6, PRICE.x, PRICE.y);
}

// The card is split into a window and a foot of 146. The window is 400 - 14 - 146 = 240 high, so
// the contents of 230 fit. The labels are handed to the package and left unfilled here, unlike in
// the offers, which call Show.
void AddBundle(ShopView& shop, const BundleCard& bundle) {
    constexpr float FOOT = 146;
    auto& package = AddProduct<BundlePackage>(shop, bundle.product, 400);
    RectTransform& card = Card(package, bundle.color);
    Box& window = Kit::Rounded(card, At::Fill(14, 14, 14, FOOT), Theme::CREAM, CARD_RADIUS - 12);
    const auto amounts =
        ProductCards::Contents(window, At::Center(0, 0, 900, 230), bundle.sprite, bundle.removesAds);
    package.coinAmount = amounts.coins;
    package.coinPosition = amounts.coinPicture;
    package.amounts = amounts.boosters;

    RectTransform& foot = Kit::Node(card, At::Bottom(0, FOOT / 2, CARD_WIDTH, FOOT));
    // The right inset of 340 ends the title 20 before the price button, whose left edge is 320
    // from the card's right edge.
    Kit::Words(foot, At::Fill(44, 20, PRICE.x + 50, 20),
               Kit::Outlined(62, bundle.color).Aligned(TextAlign::Left), bundle.titleKey);
    ProductCards::PriceButton(foot, PriceAtRight(), package);
    ProductCards::Tags(card, package, bundle.tagKey);
}

void AddRemoveAds(ShopView& shop) {
    auto& package = AddProduct<RemoveAdsPackage>(shop, REMOVE_ADS, 220);
    RectTransform& card = Card(package, Theme::CREAM);
    Kit::Picture(card, At::Left(125, 0, 170, 170), "no_ads");
    Kit::Words(card, At::Left(435, 48, 400, 80), Kit::Inked(62).Aligned(TextAlign::Left), "SHOP_REMOVE_ADS");
    Kit::Words(card, At::Left(435, -38, 400, 96),
               Kit::Inked(36, Theme::SOFT_BROWN).Aligned(TextAlign::Left).Wrapped(), "SHOP_REMOVE_ADS_TEXT");
    ProductCards::PriceButton(card, PriceAtRight(), package);
}

void AddCoinPack(ShopView& shop, const CoinCard& pack) {
    auto& package = AddProduct<CoinPackage>(shop, pack.product, 180);
    RectTransform& card = Card(package, Theme::CREAM);
    Kit::Glow(card, At::Left(150, 0, 110, 110), Theme::GOLD.WithAlpha(0.45f));
    package.coinPosition = Kit::Picture(card, At::Left(150, -2, 220, 168), pack.sprite).Object();
    package.coinAmount = Kit::Text(card, At::Left(460, 0, 340, 110), Kit::Inked(84).Aligned(TextAlign::Left));
    ProductCards::PriceButton(card, PriceAtRight(), package);
    ProductCards::Tags(card, package, pack.tagKey);
}

// A heading goes into both lists: `itemLists` gives it its place among the items, and `headings`
// marks it out from the products.
void AddHeading(ShopView& shop, const char* key) {
    SceneObject& item = AddItem(shop, key, 70);
    shop.headings.emplace_back(item);
    Kit::Words(item, At::Center(0, -6, 380, 90), Kit::Outlined(Theme::BUTTON_TEXT), key);
    // Each line runs from 185 to 475 on its side of the centre, inside the card's half width of
    // 485.
    for (const float side : {-1.0f, 1.0f})
        Kit::Rounded(item, At::Center(side * 330, -6, 290, 8), Theme::WHITE.WithAlpha(0.35f), 4);
}

void AddMoreOffers(ShopView& shop) {
    SceneObject& item = AddItem(shop, ShopView::MORE_OFFER_KEY, 140);
    Button& more = Kit::TextButton(item, ShopView::MORE_OFFER_KEY, At::Center(0, 0, 620, 136), Theme::ORANGE,
                                   "SHOP_MORE", "icon_plus");
    shop.Listen(more.onClick, &ShopView::OnMoreOffersPressed);
}

}  // namespace

void AddShopItems(ShopView& shop) {
    AddRemoveAds(shop);
    AddHeading(shop, "SHOP_COINS");
    for (const CoinCard& pack : COIN_PACKS) AddCoinPack(shop, pack);
    AddHeading(shop, "SHOP_BUNDLES");
    for (const BundleCard& bundle : BUNDLES) AddBundle(shop, bundle);
    AddMoreOffers(shop);
}
