#pragma once

#include "framework/PlatformDataSo.h"

/// The price floor of an ad unit. A higher one is offered first.
SCENE_ENUM(AdEcpm, AllPrices, MediumFloor, HighFloor);

struct AdDataPlacement {
    Platform platform;
    QString adId;
};

/// One price tier, with its unit in each store.
struct AdDataConfig {
    bool IsConfigValid(Platform platform) const { return !GetAdId(platform).isEmpty(); }
    QString GetAdId(Platform platform) const;

    AdEcpm ecpm;
    QList<AdDataPlacement> adPlacements;
};

struct AdvertisingDataSo {
    /// The units of this build.
    static const AdvertisingDataSo& Release();

    QList<AdDataConfig> RewardedAdConfigs(Platform platform) const;

    QList<AdDataConfig> rewardedAdConfigs;
};
