/*
 * Follows reminders from the phone's permission to the schedule placed on it, mostly through a
 * fake phone that counts requests and keeps notifications by id. A launch or a win page leads to
 * the placing, and so does leaving the game. What a launch does depends on the state it finds, so
 * the tests set the permission, the stored request flag, the save and the time zone before
 * launching. The last test leaves the game out and checks that the desktop's own notifications
 * outlive the object that placed them.
 */
#include "framework/save/Saves.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/IniPreferences.h"
#include "services/notifications/NotificationsManager.h"
#include "shell/popups/PopupManager.h"
#include "support/GameTest.h"
#include "support/SticksPlayer.h"

// GoogleTest finds this through the type of its argument, so it stands outside the unnamed
// namespace. Failed comparisons then print a title and a time instead of raw bytes.
void PrintTo(const LocalNotification& notification, std::ostream* out) {
    *out << notification.title.toStdString() << " at "
         << notification.fireTime.toString(Qt::ISODate).toStdString();
}

namespace {

using enum NotificationPermission;

/// Four to bring the player back, this evening's, and three a day for the next three days.
constexpr int FullSchedule = 4 + 1 + 9;

// Two records tell whether the player was asked: the phone's permission and the game's own flag in
// the preferences. The helpers keep them apart, so that a test can set one and watch the other.
class Reminders : public GameTest {
protected:
    /// A phone on which the player was asked, and said yes.
    void LaunchAllowed() {
        // The flag has to be in the file before the launch. 0 means that the request has been
        // made.
        IniPreferences(game.folder.path(), game.services.store)
            .SetInt(NotificationsManager::NotificationsRequestKey, 0);
        Phone().permission = Allowed;
        game.Launch();
        game.Wait(2);
    }

    // Ends on the win page, so a test that wins twice has to go Home in between.
    void WinOnce() {
        game.StartLevel(PuzzleCategory::Sticks);
        SolveSticks(game);
        game.CollectWinCoins();
        game.Wait(2);
    }

    // A flag that was never stored reads as 1, the request still to be made.
    int RequestFlag() const {
        return game.services.preferences->GetInt(NotificationsManager::NotificationsRequestKey, 1);
    }

    FakeNotifications& Phone() { return game.services.reminders; }

    /// The clock starts on Wednesday 5 March 2025 at noon, UTC.
    static QDateTime March(int day, int hour) {
        return QDateTime(QDate(2025, 3, day), QTime(hour, 0), QTimeZone::utc());
    }
};

TEST_F(Reminders, TheFirstWinPageAsksOnceAndThenEveryReminderIsPlaced) {
    game.Launch();
    game.RestartWithoutRewardPopups();
    game.Wait(2);
    EXPECT_THAT(Phone().scheduled, IsEmpty());
    WinOnce();
    EXPECT_EQ(Phone().requests, 1);
    EXPECT_EQ(RequestFlag(), 0);
    EXPECT_THAT(Reported("NotificationPermission"),
                ElementsAre(QVariantMap{{"CanScheduleNotifications", "True"}}));

    const QList<LocalNotification> all = Phone().ByTime();
    ASSERT_EQ(all.size(), FullSchedule);
    // In order of time, this evening's comes first and tomorrow morning's second. The last falls
    // thirty days after 5 March, which is 4 April.
    EXPECT_EQ(all[0].fireTime, March(5, 20));
    EXPECT_EQ(all[0].title, Phone().scheduled[230].title);
    EXPECT_EQ(all[1].fireTime, March(6, 9));
    EXPECT_EQ(all.last().fireTime.date(), QDate(2025, 4, 4));
    EXPECT_TRUE(Phone().HasChannel("pelloquin_reminders"));
    for (const LocalNotification& each : all) {
        EXPECT_FALSE(each.title.isEmpty() || each.text.isEmpty() || each.intentData.isEmpty());
    }

    game.Tap("homeButton");
    WinOnce();
    // Still 1 after a second win, since the flag is already 0.
    EXPECT_EQ(Phone().requests, 1);
}

TEST_F(Reminders, TheDailyRewardReminderTakesTheFirstSlotADayAfterTheClaim) {
    // Saved before the launch, which places the reminders by it.
    Saves::Save(SavingData::DailyReward::FileName, SavingData::DailyReward::DailyRewardLastDateKey,
                QString("2025-03-05T10:00:00Z"));
    LaunchAllowed();
    // The reward's reminder replaces another, so the count stays at 14 and does not grow to 15.
    ASSERT_EQ(Phone().scheduled.size(), FullSchedule);
    // Thursday at 13:00, 27 hours after the claim, in place of Thursday's first midday reminder.
    const LocalNotification& reward = Phone().scheduled[211];
    EXPECT_EQ(reward.fireTime, March(6, 13));
    EXPECT_EQ(reward.title, "Free coins!");
    EXPECT_EQ(reward.intentData, "MiddayDailyReward");
    // The neighbours by id keep their own texts: only 211 has changed hands.
    EXPECT_EQ(Phone().scheduled[230].intentData, "EveningToday");
    EXPECT_EQ(Phone().scheduled[201].intentData, "Morning1");
    EXPECT_EQ(Phone().scheduled[212].intentData, "Midday2");
    EXPECT_TRUE(NotificationsManager::Instance().DailyRewardNotificationScheduled());
}

TEST_F(Reminders, LeavingPlacesEveryReminderAtOnceAndAtMostEveryTenMinutesInAnyTimeZone) {
    for (const QTimeZone& zone : {QTimeZone("Pacific/Honolulu"), QTimeZone("Pacific/Kiritimati")}) {
        game.clock.SetTimeZone(zone);
        LaunchAllowed();
        const auto leave = [this] {
            // Emptied first, so that whatever is found afterwards was placed by this pause and not
            // by an earlier one.
            Phone().CancelAll();
            game.SetPaused(true);
            const QList<LocalNotification> placed = Phone().ByTime();
            game.SetPaused(false);
            return placed;
        };
        // The launch has just placed everything, which starts the ten minutes. Leaving after 5
        // minutes places nothing, after 11 it places all 14, and 9 minutes after that nothing
        // again.
        game.Wait(5 * 60);
        EXPECT_THAT(leave(), IsEmpty()) << zone.id().data();
        game.Wait(6 * 60);
        const QList<LocalNotification> placed = leave();
        ASSERT_EQ(placed.size(), FullSchedule) << zone.id().data();
        // Noon in UTC is still Wednesday morning in Honolulu, and already Thursday in Kiritimati.
        const QDate today = zone.offsetFromUtc(March(5, 12)) > 0 ? QDate(2025, 3, 6) : QDate(2025, 3, 5);
        // Honolulu is ten hours behind UTC and Kiritimati fourteen ahead, so it is past two at
        // night in both, on the 5th and on the 6th. Eight in the evening is still to come on
        // either day.
        EXPECT_EQ(placed.first().fireTime, QDateTime(today, QTime(20, 0), zone)) << zone.id().data();
        game.Wait(9 * 60);
        EXPECT_THAT(leave(), IsEmpty()) << zone.id().data();
        game.Kill();
    }
}

TEST_F(Reminders, APhoneThatAnsweredWithoutBeingAskedCountsAsAsked) {
    for (NotificationPermission answer : {Allowed, Denied}) {
        Phone().permission = answer;
        game.Launch();
        game.Wait(2);
        EXPECT_FALSE(NotificationsManager::Instance().CanShowNotificationsRequest());
        EXPECT_EQ(RequestFlag(), 0);
        // Both answers count as asked, but only a permission that was given fills the schedule.
        EXPECT_EQ(Phone().scheduled.size(), answer == Allowed ? FullSchedule : 0);
        WinOnce();
        EXPECT_EQ(Phone().requests, 0);
        game.Kill();
        // Puts the flag back once the game is gone. Otherwise the 0 expected in the second round
        // could be left over from the first.
        IniPreferences(game.folder.path(), game.services.store)
            .SetInt(NotificationsManager::NotificationsRequestKey, 1);
        Phone().CancelAll();
    }
}

TEST_F(Reminders, OpeningTheGameFromAReminderIsReportedAndEverythingIsPlacedAgain) {
    Phone().openedWith = "Morning1";
    // An id outside the schedule, there before the launch. It has to go when the reminders are
    // placed again, which leaves 14 and not 15.
    Phone().scheduled[999] = {.title = "Left over"};
    LaunchAllowed();
    EXPECT_THAT(Reported("NotificationClicked"), ElementsAre(QVariantMap{{"AnalyticsInfo", "Morning1"}}));
    EXPECT_FALSE(Phone().IsScheduled(999));
    EXPECT_EQ(Phone().scheduled.size(), FullSchedule);
}

TEST_F(Reminders, TheRequestPopupAsksThePhoneAndClosesOnceItHasAnswered) {
    game.Launch();
    // The first round makes the phone ask. In the second it has already refused, so the popup
    // closes without another request and the count stays at 1.
    for (NotificationPermission before : {NotRequested, Denied}) {
        Phone().permission = before;
        PopupManager::Instance().TryOpen(Popup::RequestNotifications);
        game.Wait(1);
        game.Tap("popupAction");
        EXPECT_FALSE(game.IsOpen(Popup::RequestNotifications));
        EXPECT_EQ(RequestFlag(), 0);
    }
    EXPECT_EQ(Phone().requests, 1);
}

TEST_F(Reminders, TheSettingsOfferTheRequestUntilItHasBeenMade) {
    game.Launch();
    game.Wait(2);
    game.OpenFromMenu("menuSettings");
    game.Tap("remindersButton");
    ASSERT_TRUE(game.IsOpen(Popup::RequestNotifications));
    game.Tap("popupAction");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen(Popup::RequestNotifications));
    EXPECT_EQ(Phone().requests, 1);
    EXPECT_EQ(Phone().scheduled.size(), FullSchedule);
    // With the request made, the settings have nothing left to offer, and the button goes without
    // the page being opened again.
    EXPECT_FALSE(game.IsShown("remindersButton"));
}

TEST(DesktopNotifications, KeepOneNotificationAnIdAndThePermissionAcrossRuns) {
    QTemporaryDir folder;
    {
        DesktopNotifications phone(folder.path());
        QObject owner;
        bool answered = false;
        phone.RequestPermission(&owner, [&] { answered = true; });
        // The answer may arrive through the event loop, so pending events run before it is
        // checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(answered);
        phone.Send(5, {.title = "First"});
        phone.Send(5, {.title = "Second"});
        phone.Send(6, {.title = "Other"});
        phone.Cancel(6);
    }
    DesktopNotifications phone(folder.path());
    EXPECT_EQ(phone.Permission(), Allowed);
    EXPECT_TRUE(phone.IsScheduled(5));
    EXPECT_FALSE(phone.IsScheduled(6));
    QFile file(folder.filePath("notifications.json"));
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    // IsScheduled(5) would hold for either title. The file itself shows that the second
    // notification replaced the first under the same id.
    EXPECT_TRUE(content.contains("Second") && !content.contains("First"));
}

} // namespace
