/*
 * Hands out ads that load at once and play as a count-down card, whose result becomes the reward.
 */
#include "platform/desktop/standins/StandInAds.h"

#include "platform/desktop/standins/DesktopSheets.h"

namespace {

class StandInAd : public IRewardedAd {
    bool CanShow() const override { return !wasShown; }

    void Show(Requester<bool> requester) override {
        // Each ad object can be shown once; the next showing needs a new load.
        wasShown = true;
        // Leaving early is a success with false, not a failure.
        AdCard::Current().Open([requester](bool wasWatched) { requester.Succeed(wasWatched); });
    }

    bool wasShown = false;
};

} // namespace

void StandInAds::Start(const AdNetworkSettings&, Requester<AdapterStates> requester) {
    requester.Succeed({{"StandIn", "Ready"}});
}

void StandInAds::LoadRewardedAd(const QString&, Requester<RewardedAdPtr> requester) {
    requester.Succeed(std::make_shared<StandInAd>());
}
