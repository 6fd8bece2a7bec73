/*
 * Sets up attribution on one object: it adds the helper, fills in its tokens and milestones from
 * the install settings and from constants, and adds the Facebook manager. The level milestones go
 * to the game master instead, which must therefore exist beforehand.
 */
#include "game/scenes/attribution_setup.h"

#include <initializer_list>
#include <string_view>

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/install_settings.h"
#include "game/analytics/attribution/attribution_helper.h"
#include "game/analytics/attribution/facebook_manager.h"
#include "game/flow/game_master.h"

using Quendal::AttributionHelper;

// A token that has been sent once is a key of the preferences, hence the prefix that all of them share.

namespace {

// Pairs each number with a token made from the subject and that number: "ads" with 5 gives
// at_ads_5. Changing a subject therefore changes all the tokens of its list.
AttributionHelper::Milestones Milestones(std::string_view subject, std::initializer_list<int> numbers) {
    AttributionHelper::Milestones milestones;
    for (const int number : numbers) milestones.push_back({number, fmt::format("at_{}_{}", subject, number)});
    return milestones;
}

}  // namespace

void AddAttribution(SceneObject& object, GameMaster& master) {
    auto& attribution = object.Add<AttributionHelper>();
    attribution.androidAppToken = InstallSettings::Text("attributionAppToken");
    // Without the flag the environment keeps the default of the helper.
    if (InstallSettings::Flag("attributionInProduction"))
        attribution.environment = AttributionConfig::Environment::Production;
    attribution.firstOpenToken_and = "at_first_open";
    attribution.appOpenToken_and = "at_app_open";
    attribution.adWatchToken_and = "at_ad_watch";
    attribution.androidAdCompleteCount = Milestones("ads", {5, 10, 20, 50});
    attribution.androidAdRWCompleteCount = Milestones("rewarded_ads", {1, 5, 10, 20});
    attribution.androidLoginDays = Milestones("day", {1, 3, 7, 14, 30});
    master.androidLevels = Milestones("level", {1, 5, 10, 20, 50, 100});
    object.Add<FacebookManager>();
}
