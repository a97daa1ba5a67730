/*
 * Brings the ads SDK up after consent and serves rewarded ads from a list of units. Initialize
 * polls the consent manager, starts the SDK, then builds the units and loads them in a repeating
 * pass. A request shows the loaded unit with the highest price tier, or checks the connection and
 * forces a load. The state gates all of this: requests are served only once it is Started.
 */
#include "services/ads/AdsManager.h"

#include "framework/services/AnalyticsServices.h"
#include "framework/utility/DelayedActions.h"
#include "framework/utility/NetworkConnectivity.h"
#include "platform/PlatformServices.h"
#include "services/ads/ConsentManager.h"
#include "shell/notices/AlertsManager.h"

namespace {

/// Between two looks at the consent status.
constexpr Seconds CheckingInterval = 0.1;
/// Between two passes over the units...
constexpr Seconds AdCheckingInterval = 5;
/// ...and at least between two loads of the same unit.
constexpr Seconds AdLoadingInterval = 9;

IAdNetwork& Network() { return *PlatformServices::Current().ads; }

void AskToTryAgain(AlertType type, AlertTitle title) {
    AlertsManager::Instance().ShowAlert(type, title, AlertDescription::PleaseTryAgain);
}

} // namespace

void AdsManager::Initialize() { AwaitConsent(); }

void AdsManager::ShowRewardedAd(AdPlacementName placementName, Action callback) {
    if (state != State::Started) {
        // Does nothing while a start is running, but tries again after a failed one. This
        // request's callback is dropped; the player has to tap again.
        InitialiseAdsSdk();
        return AskToTryAgain(AlertType::Information, AlertTitle::AdsAreLoading);
    }
    if (IsAdUnderWay() || TryShowBestAd(placementName, callback)) return;

    NetworkConnectivity::CheckInternetConnection(
        this, [=, this] { ForceLoadAndShow(placementName, callback); },
        [] { AskToTryAgain(AlertType::Warning, AlertTitle::NoInternetConnection); });
}

void AdsManager::AwaitConsent() {
    ConsentManager& consent = ConsentManager::Instance();
    // Looks again every 0.1 s. A failed consent update also counts as updated, so the wait doesn't
    // hang on it.
    if (!consent.ConsentUpdated()) {
        DelayedActions::DelayRealtimeAction([this] { AwaitConsent(); }, CheckingInterval, this);
    } else if (consent.IsAdConsentRequired()) {
        // The callback also runs when no form could be loaded or shown, so start-up goes on in
        // that case too.
        consent.ShowConsent([this] { InitialiseAdsSdk(); });
    } else {
        InitialiseAdsSdk();
    }
}

void AdsManager::InitialiseAdsSdk() {
    // Lets one start run at a time. Only a failure leads back to NotStarted, which is what makes a
    // retry possible.
    if (state != State::NotStarted) return;
    state = State::Starting;

    AdNetworkSettings settings;
    if (forceTestDevice) {
        settings.testDeviceIds = {"SIMULATOR",
                                  PlatformServices::Current().handset->Describe().uniqueIdentifier.toUpper()};
        Log::Info("Device is now registered as test!");
    }
    const auto onFailure = [this](const QString& error) {
        state = State::NotStarted;
        Log::Error("The ads SDK failed to start: " + error);
        // Start-up is told about a failure as well, so the services queued behind this one are not
        // held up.
        ReportToStartUp();
    };
    Network().Start(settings, {this, std::bind_front(&AdsManager::OnSdkStarted, this), onFailure});
}

void AdsManager::OnSdkStarted(const IAdNetwork::AdapterStates& adapters) {
    for (const auto& [name, adapterState] : adapters.asKeyValueRange()) {
        Log::Info(QString("Adapter %1 is %2").arg(name, adapterState));
    }
    // The units must exist before the first pass. That pass runs right away, and the timer takes
    // over from there.
    ConfigureRewardedAds();
    LoadAdContainers();
    Scheduler::Current().Every(Timebase::Real, AdCheckingInterval, this, [this] { LoadAdContainers(); });

    state = State::Started;
    ReportToStartUp();
    Log::Info("The ads SDK has started.");
}

void AdsManager::ReportToStartUp() {
    // Only the first start that answers: the queue begins its next service at every report, so the retries of
    // ad requests would start the services after this one before their turn.
    if (!std::exchange(hasReportedToStartUp, true))
        ServicesEvents::ServiceInitialized(ServiceType::Advertising);
}

void AdsManager::ConfigureRewardedAds() {
    if (forceTestAds) {
        // Test mode replaces the whole list with a single unit.
        rewardedAds = {new RewardedAdContainer(AdEcpm::AllPrices, Network().TestRewardedUnit(), this)};
        return;
    }
    const Platform platform = PlatformDataSo::Release().currentPlatform;
    // Tiers without a unit id for this platform are already left out, so the list can end up
    // empty.
    for (const AdDataConfig& config : AdvertisingDataSo::Release().RewardedAdConfigs(platform)) {
        rewardedAds.append(new RewardedAdContainer(config.ecpm, config.GetAdId(platform), this));
    }
}

void AdsManager::LoadAdContainers() {
    for (RewardedAdContainer* container : rewardedAds) {
        // Caught for each unit, so that one that throws doesn't keep the rest of the pass from
        // loading.
        try {
            LoadAdContainer(*container, false);
        } catch (const std::exception& error) {
            Log::Error("Error loading ad container " + container->AdIdentifier() + ": " + error.what());
        }
    }
}

void AdsManager::LoadAdContainer(RewardedAdContainer& container, bool forceAdLoading) {
    const Seconds now = FrameLoop::Current().RealTime();
    // A unit that was never loaded counts as loaded infinitely long ago, so its first load isn't
    // held back.
    const Seconds lastLoad = rewardedAdsLoadingTimestamp.value(container.AdIdentifier(), -Forever);
    // With passes 5 s apart and a limit of 9 s, a unit that stays empty after a load at 0 s is
    // skipped at 5 s and loaded again at 10 s. Forcing lifts the limit, but a loaded unit is still
    // left alone.
    if (container.IsLoaded() || (!forceAdLoading && now - lastLoad < AdLoadingInterval)) return;

    container.LoadAd();
    rewardedAdsLoadingTimestamp[container.AdIdentifier()] = now;
}

bool AdsManager::TryShowBestAd(AdPlacementName placementName, const Action& callback) {
    QList<RewardedAdContainer*> loaded = rewardedAds;
    // Works on a copy, so the unloaded units stay in the manager's own list.
    loaded.removeIf(std::not_fn(&RewardedAdContainer::IsLoaded));
    if (loaded.isEmpty()) return false;

    // The tiers compare in the order of their enum, so HighFloor wins over AllPrices. The event is
    // sent after the reward callback, and so only for earned rewards.
    std::ranges::max(loaded, {}, &RewardedAdContainer::Ecpm)->ShowAd([=] {
        callback();
        AnalyticsServices::SendEvent("Rewarded", {{"Placement", placementName}});
    });
    return true;
}

void AdsManager::ForceLoadAndShow(AdPlacementName placementName, const Action& callback) {
    // Checked again, because another ad may have started while the connection was being checked.
    if (IsAdUnderWay()) return;
    // The guard is needed because the minimum of an empty list is undefined. The unit with the
    // lowest price tier is the one loaded, without waiting out the limit.
    if (!rewardedAds.isEmpty())
        LoadAdContainer(*std::ranges::min(rewardedAds, {}, &RewardedAdContainer::Ecpm), true);
    // Finds the forced ad only if the load was answered within the call. Otherwise the player gets
    // the toast, and an ad that arrives later serves a later tap.
    if (TryShowBestAd(placementName, callback)) return;

    AnalyticsServices::SendEvent("RewardedNotLoaded", {{"Placement", placementName}});
    AskToTryAgain(AlertType::Information, AlertTitle::AdsAreLoading);
}
