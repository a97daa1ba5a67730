#pragma once

#include <QList>
#include <QUrl>

#include "engine/SceneEnum.h"

/// The store a build is published in.
SCENE_ENUM(Platform, Amazon, GooglePlay, GooglePlayPremium, GalaxyStore, AppStore, AppStoreChina,
           AppStorePremium);

/// The maker's other games.
SCENE_ENUM(SecondaryGame, Gridlore, Tessmark);

struct PlatformStoreLink {
    Platform platform;
    /// A package name for the Android stores, a number for Apple's, a whole link for Amazon.
    QString appId;
};

/// What one release of the game needs to know about itself.
struct PlatformDataSo {
    /// The data of this build.
    static const PlatformDataSo& Release();

    QString CurrentGameOpenMarketLink() const;
    QString CurrentGameShareLink() const;
    /// The game's web page in the store of the other phone family.
    QString CurrentGameSecondaryShareLink() const;
    QString RateUsLink() const;
    QString OpenMarketLink(SecondaryGame game) const;

    Platform currentPlatform;
    int defaultCoins;
    QList<PlatformStoreLink> pelloStoreLinks;
    QList<PlatformStoreLink> gridloreStoreLinks;
    QUrl updateWebsite{"https://www.quenmoor.example/AppVersions/Pelloquin.txt"};
};

/// Turns a store and an app identifier into links.
namespace PlatformDataUtils {

Platform SecondaryPlatform(Platform currentPlatform);
QString OpenMarketLink(Platform currentPlatform, const QString& appId);
QString ShareMarketLink(Platform currentPlatform, const QString& appId);
QString RateUsLink(Platform currentPlatform, const QString& appId);

} // namespace PlatformDataUtils
