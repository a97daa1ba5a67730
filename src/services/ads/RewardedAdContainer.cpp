/*
 * Carries one ad unit through loading, showing and rewarding. LoadAd drops the old ad and requests
 * a new one; ShowAd plays it, empties the container when it closes and, if the reward was earned,
 * runs the callback after a short delay. The under-way flag spans all of this and keeps other ads
 * from starting.
 */
#include "services/ads/RewardedAdContainer.h"

#include "engine/Log.h"
#include "framework/utility/ColorExtensions.h"
#include "framework/utility/DelayedActions.h"
#include "platform/PlatformServices.h"

namespace {

/// Lets the game come back to the front before it shows the reward.
constexpr Seconds RewardDelay = 0.2;

} // namespace

void RewardedAdContainer::LoadAd() {
    const auto onLoaded = [this](const RewardedAdPtr& ad) {
        // A success without an ad is treated as a failure, and the container stays empty.
        if (!ad) return Log::Error("Rewarded ad failed to load.");
        rewardedAd = ad;
        LogProgress("loaded");
    };
    const auto onFailure = [](const QString& error) {
        Log::Error("Rewarded ad failed to load with error: " + error);
    };

    DestroyAd();
    PlatformServices::Current().ads->LoadRewardedAd(adId, {this, onLoaded, onFailure});
}

void RewardedAdContainer::ShowAd(Action callback) {
    // This copy keeps the ad alive until Show returns, even if it closes during the call and
    // DestroyAd clears the member.
    const RewardedAdPtr ad = rewardedAd;
    if (!ad || !ad->CanShow()) return;

    const auto grantReward = [this, callback] {
        // Lowered before the callback, so that the callback can ask for another ad.
        isUnderWay = false;
        LogProgress("watched");
        callback();
    };
    const auto onClosed = [this, grantReward](bool isRewardEarned) {
        DestroyAd();
        // With an earned reward the flag stays up for the 0.2 s until it is granted; without one
        // it drops at once.
        isUnderWay = isRewardEarned;
        if (isRewardEarned) DelayedActions::DelayRealtimeAction(grantReward, RewardDelay);
    };
    const auto onFailure = [this](const QString& error) {
        Log::Error("Rewarded ad failed to open full screen content with error : " + error);
        DestroyAd();
        isUnderWay = false;
    };
    // Raised before Show: an ad that closed within the call would otherwise leave the flag up for
    // good.
    isUnderWay = true;
    ad->Show({this, onClosed, onFailure});
}

void RewardedAdContainer::LogProgress(const QString& what) const {
    Log::Info(MessagesUtils::SetColor("Rewarded") + " ad " + what +
              ". eCPM: " + MessagesUtils::SetColor(NameOf(ecpm)));
}
