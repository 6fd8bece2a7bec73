#pragma once

#include <array>
#include <string>

#include "game/monetisation/packages/package_data.h"
#include "game/monetisation/shop/iap_button.h"
#include "game/scenes/kit/kit.h"

/// The pieces that the shop and the offers show a product with.
namespace ProductCards {

/// The labels of a product's contents.
struct Amounts {
    /// Fills them from the package table.
    void Show(const std::string& productName) const;

    Handle<Label> coins;
    /// Refreshes, hammers and swaps.
    std::array<Handle<Label>, 3> boosters;
    Handle<SceneObject> coinPicture;
};

/// A heap of coins on the left, the boosters on the right, and after them the no-ads sign if it belongs.
/// They are scaled to the height of the spot, which must have a fixed size.
Amounts Contents(Kit::Parent parent, const Spot& spot, const char* sprite, bool removesAds);

/// The green button that shows the price of `product`, buys it, and bears its name.
void PriceButton(Kit::Parent parent, const Spot& spot, Cellvane::IAPButton& product);

/// A tilted red label over the top left corner of a card. Without a key there is none.
SceneObject* Tag(Kit::Parent card, const char* key);
/// The card's own tag, if it has a key, and in its place the one that the shop shows on the best value of a
/// list.
void Tags(Kit::Parent card, Cellvane::IAPButton& product, const char* key);

}  // namespace ProductCards
