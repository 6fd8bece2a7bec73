#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/monetisation/shop/iap_button.h"

namespace Cellvane {

/// Decides which of the shop's items show and in which order, and lets bought coins fly from them. It only
/// moves the items between itself and the list; it never makes or destroys one.
class ShopView : public Component {
public:
    enum class RestoreState { NOT_RESTORE = 0, RESTORING = 1, RESTORE_SUCCESS = 2 };

    static constexpr const char* MORE_OFFER_KEY = "MoreOffer";
    static constexpr const char* RESTORE_KEY = "RestoreButton";
    /// The item that stands in when there is at most one top offer.
    static constexpr const char* FIND_BUNDLE_KEY = "Find Bundle";

    static bool IsNoAdsPackage(std::string_view productName);
    /// What the product gives, its boosters counted at their price in coins, for each unit of its price in
    /// the store; 0 while either is unknown.
    static double ValuePerPrice(std::string_view productName);

    void Hide();
    void OnMoreOffersPressed();
    void OnRestoreButtonPressed();
    void RestoreCompleted(bool success);
    RestoreState Restore() const { return _restore; }

    /// The popup's first layout: the top offers and a short list.
    Task<> ShowBriefInfoV2();
    /// Lays all items out, or only scrolls to the top when nothing was bought since it last did.
    Task<> ShowAll();
    Task<> ShowTopOffers();
    Task<> ShowItem(Handle<SceneObject> item);
    /// The offer rules, and no product whose contents the package table does not know.
    bool ShouldShowItem(std::string_view productName) const;
    void DisableRemoveAdsPacks();

    void OnPurchaseIAP(const std::string& productName, IAPButton& button);
    void OnPurchaseNoAds(const std::string& productName, IAPButton& button);

    static void TrackingSourceItem(std::string_view itemId, int amount, std::string_view location);

    void OnEnable() override;
    void Start() override;

    /// Each is known by its product's name, or without a product button by its own.
    std::vector<Handle<SceneObject>> itemLists;
    /// Items of `itemLists` that head the items after them, up to the next heading. One shows only over an
    /// item that shows.
    std::vector<Handle<SceneObject>> headings;
    /// Disabled while the full list is being laid out. Its content takes the items.
    Handle<ScrollView> scrollRect;
    /// A popup reveals its items one by one, and starts with the short list.
    bool isPopup = true;

private:
    struct Item {
        std::string key;
        Handle<SceneObject> object;
    };

    void IndexItems();
    SceneObject* Find(std::string_view key) const;
    bool IsHeading(const SceneObject* object) const;
    /// Whether the full list has yet to reveal the item, which takes a heading only with an item of its own.
    bool IsDue(size_t index) const;
    /// Hides the headings that have come to stand over nothing.
    void HideBareHeadings();
    /// Tags the card of the list that gives the most for its price, and it alone, in place of its own tag.
    void MarkBestValue();
    Task<> CloseSoon();
    Task<> RequestRestore();
    Task<> DisableRemoveAdsPacksAfterRestore();

    std::vector<Item> _items;
    std::vector<std::string> _topOffers;
    TaskHandle _briefLayout;
    RestoreState _restore = RestoreState::NOT_RESTORE;
    bool _lockAction = false;
    bool _isMoreActive = false;
    bool _needReload = true;
};

}  // namespace Cellvane
