/*
 * Binds each service interface to its on-device class in the current runtime. Provide makes one
 * pairing, wrapping the class in PerRun, and ProvideLocalServices goes through the list of
 * pairings once. The one choice among them is the network service, which an install setting
 * decides.
 */
#include "services/local/local_services.h"

#include "engine/core/runtime.h"
#include "engine/storage/install_settings.h"
#include "services/local/ads/local_ads.h"
#include "services/local/app/local_analytics.h"
#include "services/local/app/local_app_services.h"
#include "services/local/app/local_remote_config.h"
#include "services/local/attribution/local_attribution.h"
#include "services/local/local_network.h"
#include "services/local/local_review.h"
#include "services/local/online/local_database.h"
#include "services/local/online/local_geolocation.h"
#include "services/local/online/local_social_sign_in.h"
#include "services/local/store/local_store.h"
#include "services/network/network_probe.h"

namespace {

template <class Interface, class Implementation>
void Provide() {
    Runtime::Current().Provide<Interface>(PerRun<Implementation>());
}

}  // namespace

void ProvideLocalServices() {
    Provide<AppServices, LocalAppServices>();
    Provide<AnalyticsService, LocalAnalytics>();
    Provide<AttributionService, LocalAttribution>();
    Provide<RemoteConfigService, LocalRemoteConfig>();
    Provide<AnonymousSignIn, LocalAnonymousSignIn>();
    Provide<AdService, LocalAds>();
    Provide<StoreService, LocalStore>();
    Provide<PushMessages, LocalPushMessages>();
    Provide<ReviewService, LocalReview>();
    Provide<Database, LocalDatabase>();
    Provide<SocialSignIn, LocalSocialSignIn>();
    Provide<Geolocation, LocalGeolocation>();
    // Exactly one NetworkService is provided on either branch. The flag is read at this call, so
    // changing it later does not swap the service already provided.
    if (InstallSettings::Flag("probeNetwork")) {
        Provide<NetworkService, NetworkProbe>();
    } else {
        Provide<NetworkService, LocalNetwork>();
    }
}
