/*
 * Counts the points of the day, the week and all time. No timer ends a period: the date of the
 * last update is compared with today whenever points are added or asked for. LoadPointsData must
 * run first, as that date is empty until then. Store writes the three counters and the date
 * together.
 */
#include "framework/player/Points.h"

#include "framework/save/SaneCount.h"
#include "framework/save/Saves.h"
#include "framework/utility/PreferencesExtensions.h"
#include "framework/utility/TimeUtility.h"

using namespace SavingData::Stats;

void Points::LoadPointsData() {
    isCountingFromZero = Preferences().IsUnread();
    totalPoints = SaneCount(Preferences().GetInt(TotalPointsKey, 0));
    // A total of zero is taken to mean that the preferences hold no points yet, so the older file
    // is tried.
    if (totalPoints != 0) {
        dailyPoints = SaneCount(Preferences().GetInt(DailyPointsKey, 0));
        weeklyPoints = SaneCount(Preferences().GetInt(WeeklyPointsKey, 0));
        lastPointsUpdateDate = Preferences().GetString(PointsDateKey, {});
    } else {
        Saves::Guarded("Failed to load from file. ", [this] { MoveFromOldFile(); });
    }

    if (lastPointsUpdateDate.isEmpty()) lastPointsUpdateDate = TimeUtility::NowAsSaveText();
    if (TimeUtility::RepairTimestamp(lastPointsUpdateDate)) Store();
}

void Points::IncreasePoints(int value) {
    // Must come before adding. With 8 points from yesterday and 4 won now, the day then counts 4,
    // not 12; the new date set below would hide that a day had ended.
    RestartEndedPeriods();
    dailyPoints += value;
    weeklyPoints += value;
    totalPoints += value;
    lastPointsUpdateDate = TimeUtility::NowAsSaveText();
    Store();
}

PointsData Points::GetPointsData() {
    const PointsData data = RestartEndedPeriods();
    // The date moves along with the zeroed counters, or the next call would report the same
    // restart again.
    if (data.dailyPointsWasReseted || data.weeklyPointsWasReseted) {
        lastPointsUpdateDate = TimeUtility::NowAsSaveText();
        Store();
    }
    return data;
}

PointsData Points::RestartEndedPeriods() {
    const QDate lastUpdate = TimeUtility::ParseDateTime(lastPointsUpdateDate, true).date();
    const QDate today = TimeUtility::UtcNow().date();
    const bool isNewDay = lastUpdate < today;
    // Steps back to this week's Monday: Qt counts Monday as 1 and Sunday as 7, so Thursday goes
    // back three days and Sunday six. An update on that Monday itself still belongs to the week.
    const bool isNewWeek = lastUpdate < today.addDays(Qt::Monday - today.dayOfWeek());

    if (isNewDay) dailyPoints = 0;
    if (isNewWeek) weeklyPoints = 0;
    return {dailyPoints, isNewDay, weeklyPoints, isNewWeek, totalPoints};
}

void Points::MoveFromOldFile() {
    if (!Saves::KeyExists(StatsPointsFilename, TotalPointsKey)) return;
    totalPoints = SaneCount(Saves::Load<int>(StatsPointsFilename, TotalPointsKey));
    dailyPoints = SaneCount(Saves::Load<int>(StatsPointsFilename, DailyPointsKey));
    weeklyPoints = SaneCount(Saves::Load<int>(StatsPointsFilename, WeeklyPointsKey));
    lastPointsUpdateDate = Saves::Load(StatsPointsFilename, PointsDateKey, TimeUtility::NowAsSaveText());

    // Stored before the old keys are deleted, so that an exception here leaves the old file as it
    // was.
    Store();
    for (const char* key : {TotalPointsKey, DailyPointsKey, WeeklyPointsKey, PointsDateKey}) {
        Saves::DeleteKey(StatsPointsFilename, key);
    }
}

namespace {

QString StartOf(const QDate& day) { return TimeUtility::ToSaveText(day.startOfDay(QTimeZone::utc())); }

} // namespace

// A run that could not read the points counted from zero; what it won is added to what is stored, the day's
// and the week's only to those of the same day and week.
void Points::Store() const {
    // Day and week are taken from the last update, not from the clock. For Wednesday the 5th the
    // day starts on the 5th and the week on Monday the 3rd, both at midnight UTC.
    const QDate day = TimeUtility::ParseDateTime(lastPointsUpdateDate, true).date();
    const QDate monday = day.addDays(Qt::Monday - day.dayOfWeek());
    Preferences().Store({{PointsDateKey, lastPointsUpdateDate, Merge::Larger},
                         {DailyPointsKey, dailyPoints, Merge::Add, {}, PointsDateKey, StartOf(day)},
                         {WeeklyPointsKey, weeklyPoints, Merge::Add, {}, PointsDateKey, StartOf(monday)},
                         {TotalPointsKey, totalPoints, Merge::Add}});
}
