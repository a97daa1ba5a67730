/*
 * Follows rewarded ads from the request in the coins popup to the payout, on services whose ads,
 * connection and consent form the tests can make fail. The ad tests read the outcome from the
 * coins, the toast, the reported events and the log. The consent tests look at whether the network
 * has been asked for ads yet. A switch that is to affect the start has to be set before the game
 * launches.
 */
#include "support/GameTest.h"

namespace {

using Ads = Journey;

TEST_F(Ads, AnAdWatchedToTheEndPaysOnceAndOneClosedEarlyPaysNothing) {
    game.Tap("coins");
    game.Tap("adCoinsButton");
    game.WatchAd();
    game.Wait(1);
    EXPECT_EQ(game.TextOf("coins"), "275");
    EXPECT_THAT(Reported("Rewarded"), ElementsAre(QVariantMap{{"Placement", "GetMoreCoinsPopup"}}));
    EXPECT_EQ(game.log.Take("ad watched. eCPM: <color=#00FFFFFF>HighFloor</color>"), 1);

    // The unit that was shown is loaded again only after a while.
    game.Wait(10);
    game.Tap("adCoinsButton");
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("collectAd")) << "only leaving is offered before the end";
    game.Tap("closeAd");
    game.Wait(1);
    // The first ad made it 275; the one closed early adds neither coins nor a reward event.
    EXPECT_EQ(game.TextOf("coins"), "275");
    EXPECT_EQ(Reported("Rewarded").size(), 1);
}

TEST_F(Ads, WithoutLoadedAdsThePlayerIsAskedToTryAgainOrToGoOnline) {
    game.services.adNetwork.hasAds = false;
    // Restarted, because ads loaded by the earlier launch would still be at hand.
    game.Restart();
    game.Tap("coins");
    for (const bool isOnline : {true, false}) {
        game.services.web.isReachable = isOnline;
        game.Tap("adCoinsButton");
        game.Wait(0.3);
        EXPECT_EQ(game.TextOf("toastTitle"), isOnline ? "The ad is still loading" : "No internet connection");
        EXPECT_FALSE(game.IsShown("closeAd"));
        // Lets the first toast go, so that the next title is not read from it.
        game.Wait(3);
    }
    // Only the try made online is reported; the offline one is logged instead.
    EXPECT_THAT(Reported("RewardedNotLoaded"), ElementsAre(QVariantMap{{"Placement", "GetMoreCoinsPopup"}}));
    EXPECT_EQ(game.log.Take("Internet not reachable!"), 1);
}

TEST_F(Ads, AnAdThatExpiredWhileItWaitedIsReplacedAndMeanwhileThePlayerIsAskedToTryAgain) {
    // The ads have waited too long to be shown, and the network has no new one ready yet.
    game.services.adNetwork.ExpireLoadedAds();
    game.services.adNetwork.hasAds = false;
    game.Tap("coins");
    game.Tap("adCoinsButton");
    game.Wait(0.3);
    EXPECT_EQ(game.TextOf("toastTitle"), "The ad is still loading");
    EXPECT_THAT(Reported("RewardedNotLoaded"), ElementsAre(QVariantMap{{"Placement", "GetMoreCoinsPopup"}}));
    ASSERT_FALSE(game.IsShown("closeAd"));

    game.services.adNetwork.hasAds = true;
    // Time for an ad to be loaded now that the network has some again.
    game.Wait(10);
    game.Tap("adCoinsButton");
    ASSERT_TRUE(game.IsShown("closeAd"));
    game.WatchAd();
    game.Wait(1);
    EXPECT_EQ(game.TextOf("coins"), "275");
}

using AdsSdk = GameTest;

TEST_F(AdsSdk, EachRequestRetriesAFailedAdsStartButTheStartUpHearsOfItOnce) {
    game.services.adNetwork.failsToStart = true;
    game.Launch();
    game.Tap("coins");
    game.Tap("adCoinsButton");
    EXPECT_EQ(game.TextOf("toastTitle"), "The ad is still loading");
    EXPECT_FALSE(game.IsShown("closeAd"));

    game.services.adNetwork.failsToStart = false;
    game.Wait(3);
    // This tap retries the start, which now succeeds, and the three seconds after it let an ad
    // load for the next tap.
    game.Tap("adCoinsButton");
    game.Wait(3);
    game.Tap("adCoinsButton");
    game.WatchAd();
    game.Wait(1);
    EXPECT_EQ(game.TextOf("coins"), "275");
    // One failure comes from the launch and one from the first tap.
    EXPECT_EQ(game.log.Take("The ads SDK failed to start: no SDK"), 2);
    EXPECT_EQ(game.log.Take("Service initialized: <color=#00FFFFFF>Advertising</color>."), 1);
}

using Consent = GameTest;

TEST_F(Consent, WhereItIsRequiredTheFormComesFirstAndTheAdsStartOnceItIsAnswered) {
    game.services.consentModule.geography = DebugGeography::ConsentRequired;
    game.Boot();
    game.Wait(3);
    ASSERT_TRUE(game.IsShown("giveConsent"));
    // No ad may be requested before the player has answered.
    EXPECT_THAT(game.services.adNetwork.loads, IsEmpty());

    game.Tap("giveConsent");
    EXPECT_FALSE(game.services.adNetwork.loads.isEmpty());
}

TEST_F(Consent, AFormThatFailsToLoadLetsTheAdsStartAllTheSame) {
    game.services.consentModule.geography = DebugGeography::ConsentRequired;
    game.services.consentModule.failsToLoad = true;
    game.Launch();
    // Once to have it ready, and once more when it is to be shown.
    EXPECT_EQ(game.log.Take("Consent form failed to load. offline"), 2);
    EXPECT_FALSE(game.services.adNetwork.loads.isEmpty());
}

} // namespace
