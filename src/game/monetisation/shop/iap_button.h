#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/monetisation/purchases/iap_helper.h"

namespace Cellvane {

/// What makes an item buyable: it shows the price, starts the purchase, and while it is enabled passes a
/// completed purchase of its product to `purchasedAction`.
class IAPButton : public Component {
public:
    const std::string& PackageName() const { return packageName; }
    virtual void OnButtonPressed();
    /// Fades the item out, for good.
    void Hide(Action done);

    void OnEnable() override;
    void OnDisable() override;

    std::string packageName;
    Handle<Label> moneyPrice;
    /// The card's own tag, and the one that says that it is the best value of its list. The shop shows one
    /// of them at most; either may be absent.
    Handle<SceneObject> tag;
    Handle<SceneObject> bestValueTag;
    /// Chooses how the contents arrive. They arrive without it too: see PurchaseGrants.
    std::function<void(const std::string&, IAPButton&)> purchasedAction;

protected:
    virtual void PurchaseIAPComplete(const Quendal::GameFramework::CompletedPurchase& purchase);

private:
    Task<> ShowPrice();
    Task<> Purchase();
    Task<> FadeOut(Handle<CanvasGroup> group, Action done);

    TaskHandle _getPriceTask;
    TaskHandle _hideTask;
    float _hideTicker = 0;
    bool _lockButton = false;
};

}  // namespace Cellvane
