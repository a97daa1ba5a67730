/*
 * Checks the small helpers that the rest of the game leans on: time parsing and differences, the
 * connectivity check, shuffling, rect overlap, singletons and store links. Tests on the fixture
 * steer its clock, web replies and scene, and then look at both the result and the log. Where a
 * helper is meant to complain, the test takes the message from the log and expects it exactly
 * once.
 */
#include "framework/PlatformDataSo.h"
#include "framework/services/AudioManager.h"
#include "framework/services/DynamicFPSManager.h"
#include "framework/utility/ListExtensions.h"
#include "framework/utility/NetworkConnectivity.h"
#include "framework/utility/Rects.h"
#include "framework/utility/TimeUtility.h"
#include "support/GameTest.h"

namespace {

using Utility = GameTest;

// Times made here share one day in UTC and differ only in the time of day. They pass through the
// parser under test, so a malformed argument would turn into the current time instead of failing
// here.
QDateTime At(const char* time) {
    return TimeUtility::ParseDateTime(QString("2024-03-05T%1Z").arg(time), true);
}

TEST_F(Utility, TimestampsAreUtcAndAnythingElseCountsAsNow) {
    // Two hours ahead of UTC, local and UTC readings can't be mistaken for each other: 14:07:09Z
    // reads 16:07:09 locally, and the save text turns it back.
    game.clock.SetTimeZone(QTimeZone(2 * 3600));
    EXPECT_EQ(At("14:07:09").time(), QTime(14, 7, 9));
    const QDateTime local = TimeUtility::ParseDateTime("2024-03-05T14:07:09Z", false);
    EXPECT_EQ(local.time(), QTime(16, 7, 9));
    EXPECT_EQ(TimeUtility::ToSaveText(local), "2024-03-05T14:07:09Z");

    // Each text fails in its own way: no date at all, an offset in place of the Z, a day that
    // February lacks, and a missing time.
    for (const char* text :
         {"yesterday", "2024-03-05T14:07:09+02:00", "2024-02-30T14:07:09Z", "2024-03-05"}) {
        EXPECT_EQ(TimeUtility::ParseDateTime(text, true), game.clock.UtcNow()) << text;
        EXPECT_EQ(game.log.Take(QString("Format exception for: ") + text), 1);
    }

    // 23:00 UTC on 31 December is already 01:00 on 1 January with the offset set above, hence
    // 2025.
    game.clock.SetDate(QDateTime({2024, 12, 31}, {23, 0}, Qt::UTC));
    EXPECT_EQ(TimeUtility::CurrentLocalYear(), 2025);
}

TEST_F(Utility, DifferencesDropSecondsFirstAndAreNeverNegative) {
    // Only 59 minutes and 20 seconds pass here, but without the seconds it is 10:30 to 11:30, a
    // full hour.
    EXPECT_EQ(TimeUtility::HoursDifference(At("10:30:50"), At("11:30:10")), 1);
    EXPECT_EQ(TimeUtility::HoursDifference(At("10:00:00"), At("10:59:59")), 0);
    // An end before the start gives 0, not -3.
    EXPECT_EQ(TimeUtility::HoursDifference(At("13:00:00"), At("10:00:00")), 0);
    EXPECT_EQ(TimeUtility::MinutesDifference(At("10:59:59"), At("11:00:00")), 1);
    // The same rule one unit lower: 10:59:58.900 counts as 10:59:58, so the 1.1 seconds that
    // really pass become 2.
    EXPECT_EQ(TimeUtility::SecondsDifference(At("10:59:58").addMSecs(900), At("11:00:00")), 2);
    EXPECT_EQ(TimeUtility::DaysDifference(At("10:00:30"), At("10:00:00").addDays(3)), 3);
}

TEST_F(Utility, OnlyA204MeansThatTheInternetIsThere) {
    const auto check = [this](const HttpReply& reply) {
        game.services.web.replies[game.services.connectivityUrl] = reply;
        // The callbacks append instead of assigning, so a check that called both, or one of them
        // twice, would show in the text. They hold this local by reference and so have to run
        // before the lambda returns, which is what the wait is for.
        QString outcome;
        NetworkConnectivity::CheckInternetConnection(
            qApp, [&] { outcome += "online"; }, [&] { outcome += "offline"; });
        game.Wait(0);
        return outcome;
    };

    EXPECT_EQ(check({.status = 204}), "online");
    EXPECT_EQ(check({.status = 200}), "offline");
    EXPECT_EQ(game.log.Take("Received response, but not 204: 200"), 1);
    EXPECT_EQ(check({.error = "refused"}), "offline");
    EXPECT_EQ(game.log.Take("Web request error: refused"), 1);
    // The reply is still a 204, so the offline result can only come from the missing network.
    game.services.web.isReachable = false;
    EXPECT_EQ(check({.status = 204}), "offline");
    EXPECT_EQ(game.log.Take("Internet not reachable!"), 1);
}

TEST_F(Utility, AShuffleReachesEveryOrderAboutEquallyOften) {
    std::map<QString, int> orders;
    // Six orders share 6000 shuffles, about 1000 each. A naive shuffle that swaps every position
    // with any of the three would give some orders 4/27 and others 5/27 of the runs, about 889 and
    // 1111, both outside the tolerance.
    for (int i = 0; i < 6000; ++i) {
        QString letters = "abc";
        ListExtensions::Shuffle(letters);
        ++orders[letters];
    }
    EXPECT_EQ(orders.size(), 6);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100);
}

TEST_F(Utility, TheMostCoveredRectWinsAndTouchingIsNotCovering) {
    game.ShowScene(R"(
        Item { objectName: "slot"; width: 100; height: 100 }
        Item { objectName: "slot"; x: 100; width: 100; height: 100 }
        Item { objectName: "tile"; width: 100; height: 100 })");
    const QList<QQuickItem*> places = game.FindAll("slot");
    QQuickItem* tile = game.Find("tile");

    // At 60 the tile covers 40 of the first slot's width and 60 of the second's. At 50 it is a
    // tie, which the earlier slot wins. At 200 it only touches the second slot's edge, so no slot
    // is found and indexOf gives -1.
    for (const auto& [x, best] : {std::pair{60, 1}, {50, 0}, {200, -1}}) {
        tile->setX(x);
        EXPECT_EQ(places.indexOf(RectOverlap::GetRectByOverlapArea(places, tile)), best) << x;
    }
    // The tile now covers 10 of the slot's 100, exactly the fraction 0.1, which shows that the
    // threshold itself still counts as visible.
    tile->setX(90);
    EXPECT_TRUE(RectVisibility::IsRectVisibleInParent(tile, places[0], 0.1));
    EXPECT_FALSE(RectVisibility::IsRectVisibleInParent(tile, places[0], 0.11));
}

TEST_F(Utility, ASingletonIsKeptOnceMadeOnDemandAndCarriedOverIfPersistent) {
    game.ShowScene(
        R"(AudioManager { objectName: "first" } AudioManager {} DynamicFPSManager { objectName: "old" })");
    EXPECT_EQ(AudioManager::Instance().objectName(), "first");
    EXPECT_EQ(Scene::FindAll<AudioManager>().size(), 1);
    EXPECT_EQ(game.log.Take("There should never be more than one Singleton!"), 1);

    // The next scene brings its own unnamed DynamicFPSManager, which has to give way to the old
    // one, but no AudioManager.
    auto* nextScene = new QQuickItem;
    (new DynamicFPSManager)->setParentItem(nextScene);
    Stage::Current().ShowScene(nextScene);
    game.StepFrame();
    EXPECT_EQ(DynamicFPSManager::Instance().objectName(), "old");
    EXPECT_EQ(Scene::FindAll<DynamicFPSManager>().size(), 1);
    // The first call has to make the missing manager and the second has to return the same object,
    // so the creation is logged once.
    EXPECT_EQ(&AudioManager::Instance(), &AudioManager::Instance());
    EXPECT_EQ(game.log.Take("AudioManager instance created!"), 1);
}

TEST(PlatformData, LinksFollowTheStoreOfTheBuild) {
    // The spaces around the first id show that ids are trimmed. The App Store entry is a bare id
    // that gets built into a link, while the Amazon entry is used whole.
    PlatformDataSo data{.currentPlatform = Platform::GalaxyStore,
                        .pelloStoreLinks = {{Platform::GalaxyStore, " a.b "},
                                            {Platform::AppStore, "42"},
                                            {Platform::Amazon, "amzn://whole"}}};
    EXPECT_EQ(data.RateUsLink(), "market://details?id=a.b");
    EXPECT_EQ(data.CurrentGameShareLink(), "https://play.google.com/store/apps/details?id=a.b");
    EXPECT_EQ(data.CurrentGameSecondaryShareLink(), "https://apps.apple.com/app/id42");
    EXPECT_EQ(data.OpenMarketLink(SecondaryGame::Tessmark), "");
    EXPECT_THROW(data.OpenMarketLink(SecondaryGame::Gridlore), std::out_of_range);

    data.currentPlatform = Platform::AppStore;
    EXPECT_EQ(data.RateUsLink(), "itms-apps://apps.apple.com/us/app/id42?action=write-review");
    data.currentPlatform = Platform::Amazon;
    EXPECT_EQ(data.RateUsLink(), "amzn://whole");
    EXPECT_EQ(data.CurrentGameShareLink(), "amzn://whole");
}

} // namespace
