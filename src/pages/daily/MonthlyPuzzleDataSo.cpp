/*
 * Holds the completed days of one month, answers questions about the month from them and writes
 * them to the save. LoadData has to run first, because it sets the date that gives the year, the
 * save key and the line between past and future days.
 */
#include "pages/daily/MonthlyPuzzleDataSo.h"

#include "framework/save/Saves.h"

namespace {

QString DaysKey(const QDate& today, int month) {
    return SavingData::DailyPuzzle::CompletedDaysKey(today.year(), month);
}

} // namespace

MonthProgress MonthlyPuzzleDataSo::Progress() const {
    return {QUrl(QString("qrc:/art/%1.svg").arg(trophy)), GetLocalizedDate(true),
            static_cast<int>(completedDays.size()), DaysInMonth()};
}

QString MonthlyPuzzleDataSo::GetLocalizedDate(bool includeYear) const {
    return includeYear ? QString("%1 %2").arg(monthString).arg(today.year()) : monthString;
}

QList<DailyCalendar::DayCell> MonthlyPuzzleDataSo::Layout() const {
    return DailyCalendar::Layout(month, today, completedDays);
}

bool MonthlyPuzzleDataSo::AllMonthlyDaysCompleted() const {
    return DailyCalendar::AllMonthlyDaysCompleted(month, today, completedDays);
}

bool MonthlyPuzzleDataSo::AllAvailableDaysCompleted() const {
    return DailyCalendar::AllAvailableDaysCompleted(month, today, completedDays);
}

void MonthlyPuzzleDataSo::LoadData(const QDate& newToday) {
    today = newToday;
    // Emptied first, so that a load that fails leaves the month with no days done and not with
    // those of an earlier load.
    completedDays.clear();
    Saves::Guarded("Fail to load!", [this] {
        const QList<int> stored =
            Saves::Load<QList<int>>(SavingData::DailyPuzzle::DataSoFileName, DaysKey(today, month));
        // A day twice or a day that the month does not have would make a month complete too soon, or never.
        for (qsizetype i = 0; i < stored.size(); ++i) {
            // In a list of 4, 9, 4 the third item is refused because the two before it already
            // hold 4. The list is taken over only after the loop, so no part of a refused one is
            // kept.
            Json::Require(
                stored[i] >= 1 && stored[i] <= DaysInMonth() && !stored.sliced(0, i).contains(stored[i]),
                "not a list of distinct days of the month");
        }
        completedDays = stored;
    });
}

void MonthlyPuzzleDataSo::SaveDay(int day) {
    // A day held twice would upset the size comparison that decides whether a month is complete.
    if (completedDays.contains(day)) return;
    completedDays.append(day);
    Saves::TrySave(SavingData::DailyPuzzle::DataSoFileName, DaysKey(today, month), completedDays,
                   "Fail to save!", Merge::Join);
}
