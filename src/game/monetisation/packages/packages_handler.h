#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"
#include "game/monetisation/packages/package_data.h"

/// The package table: what each product holds. It also keeps the place in the order of the weekly offers.
class PackagesHandler : public SingletonMonoNoAutoGen<PackagesHandler> {
public:
    /// Loads the table in the background. Until then, and without a table, every product is empty.
    void Initialize() { Spawn(Load()); }
    /// Whether loading has ended, with a table or without.
    bool IsLoaded() const { return _isLoaded; }

    int Count() const { return static_cast<int>(_configs.size()); }
    bool HasPackage(std::string_view productName) const { return Find(productName) != nullptr; }
    Bundle GetBundle(std::string_view productName) const;
    int GetCoinAmount(std::string_view productName) const;
    std::string GetRewardStr(std::string_view productName) const;
    /// In the table's order. Absent before Initialize.
    const std::optional<std::vector<std::string>>& SpecialOfferIDs() const { return _specialOfferIDs; }

    /// The product that is due this week, or the empty text.
    std::string GetWeeklyOffer();
    bool CanShowWeeklyOffer();
    void TriggerPurchasedWeeklyOffer();
    int GetOfferID() const;
    void IncreaseOfferID();
    void SaveLastPurchasedDay();
    void ResetPurchasedDay();
    float GetLastDayPurchasedWeekly() const;

    std::string remoteKey = "PackagesData";
    /// The products that the weekly order counts through, from 1.
    std::vector<std::string> weeklyOffers;

private:
    Task<> Load();
    const PackageData* Find(std::string_view productName) const;

    std::vector<PackageData> _configs;
    std::optional<std::vector<std::string>> _specialOfferIDs;
    /// An entry that is no number is absent.
    std::vector<std::optional<int>> _weeklyIndexs;
    int _offerID = 0;
    bool _isLoaded = false;
};
