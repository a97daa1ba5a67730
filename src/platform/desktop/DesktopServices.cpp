#include "platform/desktop/DesktopServices.h"

#include "engine/Log.h"
#include "platform/desktop/AnalyticsFile.h"
#include "platform/desktop/DesktopApps.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/IniPreferences.h"
#include "platform/desktop/JsonSaveStore.h"
#include "platform/desktop/QtAudioOutput.h"
#include "platform/desktop/QtHttpClient.h"
#include "platform/desktop/leaderboards/EmbeddedLeaderboards.h"
#include "platform/desktop/leaderboards/NakamaLeaderboards.h"
#include "platform/desktop/standins/LocalConsent.h"
#include "platform/desktop/standins/StandInAds.h"

namespace {

/// A desktop has no motor and dims as it likes, so the requests are only logged.
class LoggedHandset : public IHandset {
    DeviceDescription Describe() const override {
        return {.model = QSysInfo::currentCpuArchitecture() + " computer",
                .operatingSystem = QSysInfo::prettyProductName(),
                .uniqueIdentifier = QSysInfo::machineUniqueId()};
    }

    // The second argument is ignored, as the log line tells only the amplitude.
    void PlayEmphasis(double amplitude, double) override {
        Log::Info(QString("A phone would vibrate now, with amplitude %1.").arg(amplitude));
    }

    void KeepScreenAwake(bool awake) override {
        Log::Info(awake ? "A phone would keep its screen awake now."
                        : "A phone would let its screen dim now.");
    }

    void RequestStoreReview() override {
        Log::Info("A phone would offer to rate the game in its store now.");
    }
};

} // namespace

void ProvideDesktopServices(PlatformServices& services, const QDir& dataFolder,
                            const std::optional<NakamaServer>& backend) {
    // The preferences keep a reference to this store, for reading bytes and for their journal.
    // Moving the unique_ptr below hands over ownership but leaves the object at its address, so
    // the reference stays good. The store must outlive the preferences.
    auto saves = std::make_unique<JsonSaveStore>(dataFolder);
    services.preferences = std::make_unique<IniPreferences>(dataFolder, *saves);
    services.saves = std::move(saves);
    services.http = std::make_unique<QtHttpClient>();
    services.analytics = std::make_unique<AnalyticsFile>(dataFolder);
    services.consent = std::make_unique<LocalConsent>();
    services.ads = std::make_unique<StandInAds>();
    if (backend) {
        // The client is dereferenced here, so `services.http` has to be set before this branch.
        services.leaderboards = std::make_unique<NakamaLeaderboards>(*services.http, *backend, dataFolder);
    } else {
        services.leaderboards = std::make_unique<EmbeddedLeaderboards>(dataFolder);
    }
    services.otherApps = std::make_unique<DesktopApps>();
    services.audio = std::make_unique<QtAudioOutput>();
    services.handset = std::make_unique<LoggedHandset>();
    services.notifications = std::make_unique<DesktopNotifications>(dataFolder);
}
