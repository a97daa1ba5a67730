/*
 * Works out a month's grid and whether its days are done, purely from the arguments and with no
 * state kept. The completion tests share one check of the completed days and differ in the last
 * day that they ask for.
 */
#include "pages/daily/DailyCalendar.h"

namespace {

// With the size equal to lastDay and each day from 1 to lastDay found, the list has no room for a
// duplicate or a later day.
bool HasEveryDayUpTo(int lastDay, const QList<int>& completedDays) {
    if (completedDays.size() != lastDay) return false;
    for (int day = 1; day <= lastDay; ++day) {
        if (!completedDays.contains(day)) return false;
    }
    return true;
}

} // namespace

namespace DailyCalendar {

int DaysInMonth(int year, int month) { return QDate(year, month, 1).daysInMonth(); }

// A month that begins on a Wednesday gets 3 % 7 = 3 blanks; one that begins on a Sunday gets 7 % 7
// = 0.
int LeadingBlanks(int year, int month) {
    // Qt counts Monday as 1 and Sunday as 7.
    return QDate(year, month, 1).dayOfWeek() % DaysPerWeek;
}

QList<DayCell> Layout(int month, const QDate& today, const QList<int>& completedDays, int cellCount) {
    QList<DayCell> cells(LeadingBlanks(today.year(), month));
    for (int day = 1; day <= DaysInMonth(today.year(), month); ++day) {
        const bool isFuture = month > today.month() || (month == today.month() && day > today.day());
        const DayStatus status = isFuture                      ? DayStatus::Future
                                 : completedDays.contains(day) ? DayStatus::Completed
                                                               : DayStatus::Available;
        cells.append({day, status});
    }
    // Only grows the grid: 3 blanks and 30 days make 33 cells, padded to 42 by default, while a
    // smaller cellCount cuts no day off.
    if (cells.size() < cellCount) cells.resize(cellCount);
    return cells;
}

bool AllMonthlyDaysCompleted(int month, const QDate& today, const QList<int>& completedDays) {
    if (month > today.month()) return false;
    return HasEveryDayUpTo(DaysInMonth(today.year(), month), completedDays);
}

bool AllAvailableDaysCompleted(int month, const QDate& today, const QList<int>& completedDays) {
    if (month != today.month()) return AllMonthlyDaysCompleted(month, today, completedDays);
    return HasEveryDayUpTo(today.day(), completedDays);
}

} // namespace DailyCalendar
