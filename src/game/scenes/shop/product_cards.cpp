/*
 * Makes the parts that product cards have in common: contents, price button and tags. Contents
 * lays out labels without numbers and returns handles to them; the numbers come afterwards,
 * through Amounts::Show or from the component that takes the handles over. PriceButton and Tags
 * store what they make in the product component itself.
 */
#include "game/scenes/shop/product_cards.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/monetisation/packages/packages_handler.h"

namespace ProductCards {

void Amounts::Show(const std::string& productName) const {
    const Bundle bundle = PackagesHandler::Instance()->GetBundle(productName);
    coins->SetText(std::to_string(bundle.Gold));
    // The order must match BOOSTER_SPRITES in Contents, or a count would stand under the wrong
    // picture.
    const std::array counts{bundle.Refresh, bundle.Hammer, bundle.Swap};
    for (size_t i = 0; i < boosters.size(); ++i) boosters[i]->SetText(fmt::format("x{}", counts[i]));
}

Amounts Contents(Kit::Parent parent, const Spot& spot, const char* sprite, bool removesAds) {
    constexpr std::array BOOSTER_SPRITES{"booster_refresh", "booster_hammer", "booster_swap"};
    constexpr float GAP = 12;
    // This difference is the size only while the spot's anchors coincide. With stretched anchors
    // it would be relative to the parent, and all measures below would be wrong.
    const Vec2 size = spot.offsetMax - spot.offsetMin;
    RectTransform& area = Kit::Node(parent, spot, "Contents");

    Amounts amounts;
    const float heapWidth = size.y * 1.15f;
    RectTransform& heap = Kit::Node(area, At::Left(heapWidth / 2, 0, heapWidth, size.y));
    Kit::Glow(heap, At::Square(size.y * 0.6f), Theme::GOLD.WithAlpha(0.45f));
    amounts.coinPicture = Kit::Picture(heap, At::Fill(0, 0, 0, size.y * 0.14f), sprite).Object();
    Box& plate = Kit::Rounded(heap, At::Bottom(0, size.y * 0.17f, heapWidth * 0.78f, size.y * 0.28f),
                              Theme::BROWN, size.y);
    amounts.coins = Kit::Text(plate, At::Fill(14, 0, 14, 0), Kit::Inked(size.y * 0.23f, Theme::GOLD));

    const float rowWidth = size.x - heapWidth - GAP;
    const float count = removesAds ? 4 : 3;
    // For a spot of 900 by 230 the heap takes 264.5 and the row 623.5. Three slots are then about
    // 200 wide, and four, with the no-ads sign, about 147.
    const Vec2 slot{(rowWidth - GAP * (count - 1)) / count, size.y * 0.84f};
    // The tighter of the two bounds wins, so a narrow slot shrinks the icon instead of being
    // overrun by it.
    const float icon = std::min(slot.x * 0.82f, slot.y * 0.56f);
    RectTransform& row = Kit::Row(area, At::Right(rowWidth / 2, 0, rowWidth, size.y), GAP);
    const auto addSlot = [&](const char* picture) -> Box& {
        Box& well = Kit::Rounded(row, At::Center(0, 0, slot.x, slot.y), Theme::SAND, 30);
        Kit::Picture(well, At::Top(0, slot.y * 0.38f, icon, icon), picture);
        return well;
    };
    const Spot caption = At::Bottom(0, slot.y * 0.18f, slot.x - GAP, slot.y * 0.3f);
    for (size_t i = 0; i < BOOSTER_SPRITES.size(); ++i)
        amounts.boosters[i] = Kit::Text(addSlot(BOOSTER_SPRITES[i]), caption, Kit::Inked(Theme::BODY_TEXT));
    if (removesAds) Kit::Words(addSlot("no_ads"), caption, Kit::Inked(Theme::SMALL_TEXT), "SHOP_NO_ADS");
    return amounts;
}

// `packageName` must be set before the call, because the button takes its name from it.
void PriceButton(Kit::Parent parent, const Spot& spot, Cellvane::IAPButton& product) {
    Button& button = Kit::BlankButton(parent, product.packageName, spot, Theme::GREEN);
    const float height = spot.offsetMax.y - spot.offsetMin.y;
    product.moneyPrice =
        Kit::Text(*button.face, At::Fill(24, 8, 24, 8), Kit::Outlined(height * 0.5f, Theme::GREEN));
    product.Listen(button.onClick, &Cellvane::IAPButton::OnButtonPressed);
}

SceneObject* Tag(Kit::Parent card, const char* key) {
    if (!key) return nullptr;
    Box& rim = Kit::Rounded(card, At::TopLeft(96, 14, 240, 60), Theme::WHITE, 34);
    rim.Object().SetLocalRotation(AngleAxis(4, VEC3_FORWARD));
    Kit::Words(Kit::Rounded(rim, At::Fill(5), Theme::RED, 29), At::Fill(16, 2, 16, 2),
               Kit::Inked(Theme::SMALL_TEXT, Theme::WHITE), key);
    return &rim.Object();
}

// Both tags lie in the same place, so the second starts hidden. Its key is fixed, so Tag cannot
// return null for it, while `product.tag` is null for a card without a key.
void Tags(Kit::Parent card, Cellvane::IAPButton& product, const char* key) {
    product.tag = Tag(card, key);
    SceneObject* best = Tag(card, "SHOP_TAG_BEST");
    best->SetActive(false);
    product.bestValueTag = best;
}

}  // namespace ProductCards
