#include "game/monetisation/packages/packages_handler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/framework/config/json_helper.h"
#include "game/framework/remote/remote_services_manager.h"
#include "game/framework/utils/text.h"
#include "game/monetisation/day_number.h"
#include "game/monetisation/packages/product_names.h"

using namespace Quendal::GameFramework;

namespace {

constexpr std::string_view OFFER_ID_KEY = "WEEKLY_OFFER_ID";
constexpr std::string_view LASTDAY_PURCHASED_WEEKLY_KEY = "LASTDAY_PURCHASED_WEEKLY_OFFER";

}  // namespace

Task<> PackagesHandler::Load() {
    using namespace ProductNames;
    _specialOfferIDs.emplace();
    try {
        if (auto table = co_await JsonHelper::ConvertJsonToConfigs<PackageData>(remoteKey, false))
            _configs = std::move(*table);
    } catch (const std::exception&) {
        Log::CurrentException("Loading the package table");
    }
    _isLoaded = true;
    if (_configs.empty()) co_return;

    for (const PackageData& row : _configs) {
        const std::string& name = row.PackageName;
        if (IsOf(name, SPECIAL_OFFER) && !IsOf(name, EXTRA_OFFER) && Find(name) == &row)
            _specialOfferIDs->push_back(name);
    }
    const std::string priority =
        RemoteServicesManager::Instance().GetStringValueRemoteConfig("WeeklyOfferPriority", "1_2_3");
    _weeklyIndexs.clear();
    for (const std::string_view entry : Split(priority, '_')) _weeklyIndexs.push_back(ParseInteger(entry));
    _offerID = GetOfferID();
}

const PackageData* PackagesHandler::Find(std::string_view productName) const {
    const auto row = std::find_if(_configs.begin(), _configs.end(), [productName](const PackageData& entry) {
        return entry.PackageName == productName;
    });
    return row == _configs.end() ? nullptr : &*row;
}

Bundle PackagesHandler::GetBundle(std::string_view productName) const {
    Log::Debug("=====Get Bundle:{}=====", productName);
    const PackageData* row = Find(productName);
    if (!row) {
        Log::Debug("=====Get Bundle Done====");
        return {};
    }
    Log::Debug("Info:{}", row->Value);
    return Bundle::Parse(row->Value);
}

int PackagesHandler::GetCoinAmount(std::string_view productName) const {
    for (const PackageData& row : _configs) {
        if (row.PackageName.empty() || row.PackageName != productName) continue;
        const size_t goldMark = row.Value.find('G');
        // A row whose mark stands in a later part leaves the answer to the next row of the name.
        if (goldMark == std::string::npos || goldMark < row.Value.find('_'))
            return Bundle::Parse(row.Value).Gold;
    }
    return 0;
}

std::string PackagesHandler::GetRewardStr(std::string_view productName) const {
    const PackageData* row = Find(productName);
    return row ? row->Value : std::string();
}

std::string PackagesHandler::GetWeeklyOffer() {
    if (!CanShowWeeklyOffer() || _weeklyIndexs.empty()) return {};
    _offerID = std::clamp(_offerID, 0, static_cast<int>(_weeklyIndexs.size()) - 1);
    const std::optional<int> number = _weeklyIndexs[_offerID];
    if (!number || weeklyOffers.empty() || *number > static_cast<int>(weeklyOffers.size())) return {};
    return weeklyOffers[std::max(*number, 1) - 1];
}

bool PackagesHandler::CanShowWeeklyOffer() {
    if (TodayDayNumber() - GetLastDayPurchasedWeekly() >= AWEEK) ResetPurchasedDay();
    return GetLastDayPurchasedWeekly() == 0;
}

void PackagesHandler::TriggerPurchasedWeeklyOffer() {
    IncreaseOfferID();
    SaveLastPurchasedDay();
}

int PackagesHandler::GetOfferID() const {
    return Preferences::GetInt(OFFER_ID_KEY);
}

void PackagesHandler::IncreaseOfferID() {
    _offerID = _offerID < static_cast<int>(weeklyOffers.size()) - 1 ? _offerID + 1 : 0;
    Preferences::SetInt(OFFER_ID_KEY, _offerID);
}

void PackagesHandler::SaveLastPurchasedDay() {
    Preferences::SetFloat(LASTDAY_PURCHASED_WEEKLY_KEY, TodayDayNumber());
}

void PackagesHandler::ResetPurchasedDay() {
    Preferences::SetFloat(LASTDAY_PURCHASED_WEEKLY_KEY, 0);
}

float PackagesHandler::GetLastDayPurchasedWeekly() const {
    return Preferences::GetFloat(LASTDAY_PURCHASED_WEEKLY_KEY);
}
