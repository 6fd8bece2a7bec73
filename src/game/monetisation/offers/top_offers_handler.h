#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Picks the offers at the head of the shop, by what the player has bought so far. Its state is all in the
/// preferences.
class TopOffersHandler : public Component {
public:
    enum class Flow {
        Beginner = 0,
        Purchased_NoAdsBundle = 1,
        Purchased_RemoveAds = 2,
        Purchased_Beginner = 3,
        Beginner_AfterDay7 = 4,
        Purchased_Both = 5,
        Final = 6
    };

    /// The products on offer, after moving the flow on as far as time and ownership have.
    std::vector<std::string> GetOffers();
    void TriggerPurchased(std::string_view productName);
    Flow CurrentFlow() const;
    void TriggerChangeFlow(Flow flow);
    /// Puts the daily offer back on sale.
    void TriggerNewDay();

    bool CanShowBeginnerBundle() const { return IsIn(Flow::Beginner, Flow::Purchased_RemoveAds); }
    bool CanShowDailyOffer() const;
    bool CanShowNoAdsPack() const { return CurrentFlow() != Flow::Purchased_RemoveAds; }
    bool CanShowWeeklyBundle() const { return IsIn(Flow::Beginner_AfterDay7, Flow::Purchased_Both); }
    bool CanShowDoublePack() const { return IsIn(Flow::Beginner, Flow::Purchased_Beginner); }

private:
    bool IsIn(Flow one, Flow other) const { return CurrentFlow() == one || CurrentFlow() == other; }
    void Advance();
    void LeaveBeginner();
    /// Changes to a flow that offers the weekly bundle, for which the bundle's window starts afresh.
    void StartWeek(Flow flow);
};
