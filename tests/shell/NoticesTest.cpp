/*
 * Drives the toast and the notification badges through their singletons and reads the outcome from
 * the scene by object name. The toast tests use the full journey fixture and step its clock to
 * follow one showing to its end. The badge tests build small scenes of their own, in which the
 * declared badges decide what can be counted and which sums show it.
 */
#include "shell/notices/AlertsManager.h"
#include "shell/notices/BadgeManager.h"
#include "support/GameTest.h"

namespace {

using Toasts = Journey;
using Badges = GameTest;

TEST_F(Toasts, OneShowsAtATimeUntilItHasRisenOrIsTapped) {
    AlertsManager& alerts = AlertsManager::Instance();
    alerts.ShowAlert(AlertType::Success, AlertTitle::RewardGranted, {}, 50);
    EXPECT_EQ(game.TextOf("toastCoins"), "50");
    EXPECT_FALSE(game.IsShown("toastDescription"));
    EXPECT_EQ(game.services.speaker.played.last(), "alert");

    game.Wait(2);
    alerts.ShowAlert(AlertType::Success, AlertTitle::ThankYou);
    game.Wait(1.5);
    EXPECT_EQ(game.TextOf("toastTitle"), "Thank you!") << "the second showing starts the time again";
    EXPECT_FALSE(game.IsShown("toastCoins"));

    alerts.ShowAlert(AlertType::Warning, AlertTitle::UsernameTooShort,
                     AlertDescription::MinimumThreeCharacters);
    EXPECT_EQ(game.FindAll("toastTitle").size(), 1);
    EXPECT_EQ(game.TextOf("toastDescription"), "Use at least three characters.");
    game.Wait(2.85);
    EXPECT_FALSE(game.IsShown("toastTitle"));

    // Each call replaces the toast before it, so one tap has to leave nothing behind, however many
    // were asked for.
    for (AlertTitle title : AllValuesOf<AlertTitle>()) alerts.ShowAlert(AlertType::Information, title);
    game.Tap("toastTitle");
    EXPECT_FALSE(game.IsShown("toastTitle"));
}

TEST_F(Toasts, WhileAToastCanBeReadNothingUnderItShowsThrough) {
    // An item is drawn with its own opacity times that of each ancestor, so a fade on a parent
    // would go unnoticed if only the item were asked.
    const auto drawnOpacity = [](const QQuickItem* item) {
        double opacity = 1;
        for (; item; item = item->parentItem()) opacity *= item->opacity();
        return opacity;
    };
    AlertsManager::Instance().ShowAlert(AlertType::Success, AlertTitle::RewardGranted, {}, 50);
    const QQuickItem* face = game.Find("toastFace");
    const QQuickItem* title = game.Find("toastTitle");
    Seconds shown = 0;
    // Samples every tenth of a second until the toast is gone; `shown` adds up the time and names
    // the moment in a failure.
    for (; game.IsShown("toastFace"); shown += 0.1) {
        EXPECT_EQ(drawnOpacity(face), 1) << shown;
        EXPECT_GT(drawnOpacity(title), 0.5) << shown;
        game.Wait(0.1);
    }
    // Also catches a toast that never appeared, for which the loop above would check nothing.
    EXPECT_GT(shown, 1) << "long enough to be read";

    // Leaves time after the first toast has gone, so that the second shows whether the opacity
    // left by its end is put back.
    game.Wait(2);
    AlertsManager::Instance().ShowAlert(AlertType::Success, AlertTitle::RewardGranted, {}, 20);
    EXPECT_EQ(drawnOpacity(game.Find("toastTitle")), 1) << "the next toast is read as well";
}

TEST_F(Badges, TheMenuButtonSumsTheMenuAndBackArrowsSumEverything) {
    game.ShowScene(R"(
        BadgeManager {}
        Badge { objectName: "spins"; badgeName: BadgeName.Roulette; badgePlace: BadgePlace.SideNavigation }
        Badge { objectName: "daily"; badgeName: BadgeName.DailyPuzzle; badgePlace: BadgePlace.HomePage }
        Badge { objectName: "menu"; badgeName: BadgeName.Hamburger; badgePlace: BadgePlace.Hamburger }
        Badge { objectName: "back"; badgeName: BadgeName.BackArrow; badgePlace: BadgePlace.BackArrow })");
    const auto counts = [this] {
        // A hidden badge is written as a dash, so one string covers all four: "3 - 3 3" means that
        // only the daily one is hidden.
        QStringList shown;
        for (const char* name : {"spins", "daily", "menu", "back"})
            shown << (game.IsShown(name) ? game.TextOf(name) : "-");
        return shown.join(' ');
    };
    BadgeManager& badges = BadgeManager::Instance();

    badges.IncreaseNotifications(BadgeName::Roulette, 3);
    badges.IncreaseNotifications(BadgeName::DailyPuzzle, 1);
    EXPECT_EQ(counts(), "3 1 3 4");
    badges.DecreaseNotifications(BadgeName::DailyPuzzle, 1);
    // One more than was counted: the count stops at zero, or the back arrow would show 2 instead
    // of 3.
    badges.DecreaseNotifications(BadgeName::DailyPuzzle, 1);
    EXPECT_EQ(counts(), "3 - 3 3");
    badges.DecreaseNotifications(BadgeName::Roulette, 3);
    EXPECT_EQ(counts(), "- - - -");
    // The scene declares no badge of this name, so there is no count to raise.
    EXPECT_THROW(badges.IncreaseNotifications(BadgeName::Ranking, 1), std::out_of_range);
}

TEST_F(Badges, OneThatTheSceneShowsStaysWhileCountsRiseAndGoesOnlyWhenOneIsLowered) {
    game.ShowScene(R"(
        BadgeManager {}
        Badge { objectName: "challenges"; badgeName: BadgeName.Challenges; badgePlace: BadgePlace.HomePage }
        Badge { objectName: "spins"; badgeName: BadgeName.Roulette; badgePlace: BadgePlace.HomePage }
        Badge { objectName: "back"; badgeName: BadgeName.BackArrow; badgePlace: BadgePlace.BackArrow; visible: true })");
    BadgeManager& badges = BadgeManager::Instance();

    // Raising by zero leaves the sum at zero, yet the back arrow stays because the scene declares
    // it visible. Only the lowering further down hides it.
    badges.IncreaseNotifications(BadgeName::Challenges, 0);
    EXPECT_TRUE(game.IsShown("back")) << "no challenge waits";
    EXPECT_FALSE(game.IsShown("challenges"));
    badges.IncreaseNotifications(BadgeName::Roulette, 1);
    EXPECT_EQ(game.TextOf("back"), "1");
    badges.DecreaseNotifications(BadgeName::Roulette, 1);
    EXPECT_FALSE(game.IsShown("back"));
}

} // namespace
