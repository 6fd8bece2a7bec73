#pragma once

#include "game/monetisation/shop/shop_view.h"

/// Makes all items of the shop, inactive and in the order of the full list, and hands them to `shop`.
void AddShopItems(Cellvane::ShopView& shop);
