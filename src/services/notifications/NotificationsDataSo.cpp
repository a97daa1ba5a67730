/*
 * Builds the catalogue of reminders and looks models up in it. The texts are translated while
 * Release runs, so a catalogue keeps the language it was built in. Lookups return pointers into
 * the lists, or null when there is nothing to return, so a result is valid only while its
 * NotificationsDataSo lives and the list is unchanged. NotificationsManager therefore copies a
 * model before it sets the fire time.
 */
#include "services/notifications/NotificationsDataSo.h"

#include "framework/utility/ListExtensions.h"

namespace {

// Fields left out here keep their defaults: no repetition, no fire time, and a channel and icons
// that come from the config.
NotificationModel Model(int id, const QString& analyticsData, QStringList titles, QStringList descriptions) {
    return {.titles = std::move(titles),
            .descriptions = std::move(descriptions),
            .notificationId = id,
            .analyticsData = analyticsData};
}

} // namespace

// Each call draws again, so a caller that needs the same text twice must keep the result.
QString NotificationModel::Title() const { return ListExtensions::GetRandom(titles); }

QString NotificationModel::Description() const { return ListExtensions::GetRandom(descriptions); }

qint64 NotificationModel::RepeatingInterval() const {
    // One day and two hours give (1 * 24 + 2) * 3600 = 93600 seconds. The 24LL makes the whole
    // calculation 64-bit, so long intervals do not overflow an int.
    return isRepeating ? (repeatingDaysInterval * 24LL + repeatingHoursInterval) * 3600 : 0;
}

const NotificationModel* NotificationsDataSo::At(const QList<NotificationModel>& models, int index) {
    // Index 3 in a list of three gives null, which callers must check, because the indexes come
    // from the schedule and not from the list.
    return index >= 0 && index < models.size() ? &models[index] : nullptr;
}

const NotificationModel* NotificationsDataSo::Random(const QList<NotificationModel>& models) {
    // An empty list has no index to draw, so it is handled first. Passing the size as the upper
    // bound relies on Range excluding it.
    return models.isEmpty() ? nullptr : &models[SharedRandom::Range(0, static_cast<int>(models.size()))];
}

NotificationsDataSo NotificationsDataSo::Release() {
    NotificationsDataSo data;
    data.config.androidConfig.DefaultChannelName = qtTrId("reminders.channel.name");
    data.config.androidConfig.DefaultChannelDescription = qtTrId("reminders.channel.description");

    // Position matters: entry i is shown at the i-th time of RetentionTimes, so the entries must
    // stay in the order of the waits.
    data.retentionNotifications = {
        Model(101, "Retention4", {qtTrId("reminders.retention1.title")},
              {qtTrId("reminders.retention1.text1"), qtTrId("reminders.retention1.text2")}),
        Model(102, "Retention7", {qtTrId("reminders.retention2.title")},
              {qtTrId("reminders.retention2.text")}),
        Model(103, "Retention14", {qtTrId("reminders.retention3.title")},
              {qtTrId("reminders.retention3.text")}),
        Model(104, "Retention30", {qtTrId("reminders.retention4.title")},
              {qtTrId("reminders.retention4.text")}),
    };
    // NotificationsManager reads entry dayOffset - 1, so 201 is for tomorrow and 203 for three
    // days ahead. Distinct ids keep one day's reminder from replacing another's.
    data.morningNotifications = {
        Model(201, "Morning1", {qtTrId("reminders.morning1.title")}, {qtTrId("reminders.morning1.text")}),
        Model(202, "Morning2", {qtTrId("reminders.morning2.title")}, {qtTrId("reminders.morning2.text")}),
        Model(203, "Morning3", {qtTrId("reminders.morning3.title")}, {qtTrId("reminders.morning3.text")}),
    };
    data.launchNotifications = {
        Model(211, "Midday1", {qtTrId("reminders.midday1.title")}, {qtTrId("reminders.midday1.text")}),
        Model(212, "Midday2", {qtTrId("reminders.midday2.title")}, {qtTrId("reminders.midday2.text")}),
        Model(213, "Midday3", {qtTrId("reminders.midday3.title")}, {qtTrId("reminders.midday3.text")}),
    };
    data.eveningNotifications = {
        Model(221, "Evening1", {qtTrId("reminders.evening1.title")}, {qtTrId("reminders.evening1.text")}),
        Model(222, "Evening2", {qtTrId("reminders.evening2.title")}, {qtTrId("reminders.evening2.text")}),
        Model(223, "Evening3", {qtTrId("reminders.evening3.title")}, {qtTrId("reminders.evening3.text")}),
    };
    // Title and text are drawn separately, so the title of today1 can appear with the text of
    // today2: two of each make four pairings.
    data.eveningTodayNotification = {
        Model(230, "EveningToday", {qtTrId("reminders.today1.title"), qtTrId("reminders.today2.title")},
              {qtTrId("reminders.today1.text"), qtTrId("reminders.today2.text")}),
    };
    // A daily-reward reminder takes the id of the slot it fills, so these ids are never posted.
    data.morningDailyRewardNotifications = {
        Model(301, "MorningDailyReward", {qtTrId("reminders.rewardMorning.title")},
              {qtTrId("reminders.rewardMorning.text")}),
    };
    data.launchDailyRewardNotifications = {
        Model(311, "MiddayDailyReward", {qtTrId("reminders.rewardMidday.title")},
              {qtTrId("reminders.rewardMidday.text1"), qtTrId("reminders.rewardMidday.text2")}),
    };
    data.eveningDailyRewardNotifications = {
        Model(321, "EveningDailyReward", {qtTrId("reminders.rewardEvening.title")},
              {qtTrId("reminders.rewardEvening.text")}),
    };
    return data;
}
