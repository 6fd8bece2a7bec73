/*
 * Builds the package table from a local file and the remote config, answers what each product
 * holds, and picks the weekly offer. Load reads the local rows, lets sound remote rows replace
 * them, and then derives the special offers and the weekly order from settled data. The weekly
 * offer rests on two values kept in Preferences: the place in the order and the day of the last
 * purchase. A purchase moves the place on and hides the offer until AWEEK days have passed.
 */
#include "game/monetisation/packages/packages_handler.h"

#include <algorithm>
#include <exception>
#include <set>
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

/// The remote rows in place of the file's of the same name, as far as they are sound; the file's rows of
/// the names that the remote table lacks, or names with a row that is not sound, come after them.
std::vector<PackageData> Mend(const std::vector<PackageData>& remote, std::vector<PackageData> local) {
    std::vector<PackageData> table;
    const auto isIn = [](const std::vector<PackageData>& rows, const std::string& name) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const PackageData& row) { return row.PackageName == name; });
    };
    // The first row of a name counts, also when it is not sound.
    std::set<std::string> named;
    for (const PackageData& row : remote) {
        // A name is noted before its row is judged, so a later sound row cannot stand in for a
        // first one that is not.
        if (!named.insert(row.PackageName).second) continue;
        if (row.IsSound()) {
            table.push_back(row);
        } else {
            Log::Error("[PackagesData] The remote row of \"{}\" makes no sense, so {}", row.PackageName,
                       isIn(local, row.PackageName) ? "the local one is used" : "the product has none");
        }
    }
    // With a sound remote A, an unsound remote B, and local rows A, B and C, the table becomes
    // remote A, local B, local C. The check runs against the growing table, so a repeated local
    // name is also added once.
    for (PackageData& row : local) {
        if (!isIn(table, row.PackageName)) table.push_back(std::move(row));
    }
    return table;
}

}  // namespace

Task<> PackagesHandler::Load() {
    using namespace ProductNames;
    // Created before the first wait, so the list is present but empty while the table loads.
    _specialOfferIDs.emplace();
    const std::string localText = co_await JsonHelper::LoadLocalConfig(remoteKey + ".dat");
    try {
        if (!localText.empty()) _configs = JsonHelper::FromJson<PackageData>(localText);
    } catch (const std::exception&) {
        Log::CurrentException("Loading the package table");
    }
    if (const std::string remote = JsonHelper::LoadRemoteConfig(remoteKey); !remote.empty()) {
        try {
            _configs = Mend(JsonHelper::FromJson<PackageData>(remote), std::move(_configs));
        } catch (const std::exception& failure) {
            Log::Error("The remote {} does not parse, so the local file is used: {}", remoteKey,
                       failure.what());
        }
    }
    // Set with an empty table too, so IsLoaded alone does not say that a product is known. With no
    // rows the weekly order stays empty and GetWeeklyOffer gives the empty text.
    _isLoaded = true;
    if (_configs.empty()) co_return;

    for (const PackageData& row : _configs) {
        const std::string& name = row.PackageName;
        // IsOf looks for a substring, and "Extra Special Offer 1" contains "Special Offer ", so
        // the extra ones must be ruled out. Comparing addresses keeps only the first row of a
        // name, so no name is listed twice.
        if (IsOf(name, SPECIAL_OFFER) && !IsOf(name, EXTRA_OFFER) && Find(name) == &row)
            _specialOfferIDs->push_back(name);
    }
    const std::string priority =
        RemoteServicesManager::Instance().GetStringValueRemoteConfig("WeeklyOfferPriority", "1_2_3");
    _weeklyIndexs.clear();
    // An entry that is no number keeps its place: "1_x_3" gives 1, absent, 3, so the stored place
    // still points at the same entry.
    for (const std::string_view entry : Split(priority, '_')) _weeklyIndexs.push_back(ParseInteger(entry));
    _offerID = GetOfferID();
}

// The pointer leads into _configs and is good only until the table is replaced.
const PackageData* PackagesHandler::Find(std::string_view productName) const {
    const auto row = std::find_if(_configs.begin(), _configs.end(), [productName](const PackageData& entry) {
        return entry.PackageName == productName;
    });
    return row == _configs.end() ? nullptr : &*row;
}

// An unknown product gives the same empty bundle as one that holds nothing; HasPackage tells them
// apart.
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
        // In "G|500_0|2" the mark is at 0, before the '_' at 5, so the row answers. In "0|2_G|500"
        // it is at 4, after the '_' at 3, so the search goes on.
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
    // The stored place may lie beyond a shorter order: place 4 with three entries becomes 2. The
    // order must not be empty here, or the upper bound would be -1.
    _offerID = std::clamp(_offerID, 0, static_cast<int>(_weeklyIndexs.size()) - 1);
    const std::optional<int> number = _weeklyIndexs[_offerID];
    if (!number || weeklyOffers.empty() || *number > static_cast<int>(weeklyOffers.size())) return {};
    // Entries count from 1, so 2 picks weeklyOffers[1]. Zero and negative entries pick the first
    // product.
    return weeklyOffers[std::max(*number, 1) - 1];
}

// Asking can also change the stored state: once AWEEK days have passed, the purchase day goes back
// to 0, which stands for no recent purchase.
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

// With three products the place runs 0, 1, 2, 0; with none it stays 0. It counts from _offerID, so
// Load must have read the stored place first.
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
