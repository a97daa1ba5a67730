#pragma once

#include <memory>

#include "engine/Ambient.h"
#include "platform/AdNetwork.h"
#include "platform/AnalyticsSink.h"
#include "platform/AudioOutput.h"
#include "platform/Consent.h"
#include "platform/DeepLinks.h"
#include "platform/Handset.h"
#include "platform/HttpClient.h"
#include "platform/Leaderboards.h"
#include "platform/Notifications.h"
#include "platform/OtherApps.h"
#include "platform/Preferences.h"
#include "platform/SaveStore.h"

/// Everything outside the game that it talks to. Whoever starts the game fills it in first.
struct PlatformServices : Ambient<PlatformServices> {
    PlatformServices() = default;

    std::unique_ptr<ISaveStore> saves;
    std::unique_ptr<IPreferences> preferences;
    std::unique_ptr<IHttpClient> http;
    std::unique_ptr<IAnalyticsSink> analytics;
    std::unique_ptr<IConsent> consent;
    std::unique_ptr<IAdNetwork> ads;
    std::unique_ptr<ILeaderboards> leaderboards;
    std::unique_ptr<IOtherApps> otherApps;
    std::unique_ptr<IAudioOutput> audio;
    std::unique_ptr<IHandset> handset;
    std::unique_ptr<INotifications> notifications;
    DeepLinks deepLinks;

    /// Answers 204 to whoever is really on the internet.
    QUrl connectivityUrl{"https://connectivitycheck.gstatic.com/generate_204"};
    /// Where to look for the version file, if not where the release data says.
    std::optional<QUrl> versionUrl;
};
