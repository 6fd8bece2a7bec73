#pragma once

#include <string>

#include "services/ads/ad_service.h"

namespace Quendal::GameFramework {

/// Passes a step in an ad's life on to analytics and attribution. `rewardedPlacement` is that of the last
/// request for a rewarded ad.
void ReportAdEvent(const AdEvent& event, const std::string& rewardedPlacement);

/// Reports whether a rewarded ad was there when the player asked for it.
void ReportRewardedReadiness(bool isReady, const std::string& placement);

}  // namespace Quendal::GameFramework
