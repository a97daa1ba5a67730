#include "platform/desktop/DesktopServices.h"

#include "engine/Log.h"
#include "platform/desktop/AnalyticsFile.h"
#include "platform/desktop/IniPreferences.h"
#include "platform/desktop/JsonSaveStore.h"
#include "platform/desktop/QtAudioOutput.h"
#include "platform/desktop/QtHttpClient.h"

namespace {

/// A desktop has no motor and dims as it likes, so the requests are only logged.
class LoggedHandset : public IHandset {
    void PlayEmphasis(double amplitude, double) override {
        Log::Info(QString("A phone would vibrate now, with amplitude %1.").arg(amplitude));
    }

    void KeepScreenAwake(bool awake) override {
        Log::Info(awake ? "A phone would keep its screen awake now."
                        : "A phone would let its screen dim now.");
    }
};

/// Nothing about the player leaves the device, so there is nothing to consent to.
class ConsentNotRequired : public IConsent {
    bool CanRequestAds() const override { return true; }
};

} // namespace

void ProvideDesktopServices(PlatformServices& services, const QDir& dataFolder) {
    services.saves = std::make_unique<JsonSaveStore>(dataFolder);
    services.preferences = std::make_unique<IniPreferences>(dataFolder);
    services.http = std::make_unique<QtHttpClient>();
    services.analytics = std::make_unique<AnalyticsFile>(dataFolder);
    services.consent = std::make_unique<ConsentNotRequired>();
    services.audio = std::make_unique<QtAudioOutput>();
    services.handset = std::make_unique<LoggedHandset>();
}
