/*
 * Holds the table of rewarded ad units by price tier and store, and picks those that have an id
 * for a given platform.
 */
#include "services/ads/AdvertisingDataSo.h"

#include "framework/utility/ListExtensions.h"

QString AdDataConfig::GetAdId(Platform platform) const {
    // An id of nothing but spaces is trimmed to an empty one, which IsConfigValid rejects.
    return ListExtensions::FirstWith(adPlacements, &AdDataPlacement::platform, platform).adId.trimmed();
}

const AdvertisingDataSo& AdvertisingDataSo::Release() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const AdvertisingDataSo release{{
        {AdEcpm::AllPrices,
         {{Platform::GooglePlay, "android/rewarded"}, {Platform::AppStore, "ios/rewarded"}}},
        {AdEcpm::HighFloor,
         {{Platform::GooglePlay, "android/rewarded-high"}, {Platform::AppStore, "ios/rewarded-high"}}},
    }};
    return release;
}

QList<AdDataConfig> AdvertisingDataSo::RewardedAdConfigs(Platform platform) const {
    // Filters a copy: the shared table has to stay whole for other platforms.
    QList<AdDataConfig> configs = rewardedAdConfigs;
    configs.removeIf([platform](const AdDataConfig& config) { return !config.IsConfigValid(platform); });
    return configs;
}
