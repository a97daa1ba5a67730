#pragma once

#include <QDate>
#include <QList>

#include "engine/SceneEnum.h"

/// `Unavailable` is a blank cell before the first day or after the last.
SCENE_ENUM(DayStatus, Unavailable, Completed, Available, Future);

/// The calendar rules of the daily puzzles. `today` is the day that the calendar was drawn on, and its year
/// is the year of every month.
namespace DailyCalendar {

inline constexpr int DaysPerWeek = 7;
/// Six weeks hold every month, even a 31-day one that begins on a Saturday.
inline constexpr int MaxCells = 6 * DaysPerWeek;

struct DayCell {
    /// 0 for a blank cell.
    int day = 0;
    DayStatus status = DayStatus::Unavailable;

    bool operator==(const DayCell&) const = default;
};

int DaysInMonth(int year, int month);
/// The blank cells before day 1 in a grid whose weeks begin on Sunday.
int LeadingBlanks(int year, int month);

/// Every cell of the month's grid, Sunday first, padded with blanks up to `cellCount`.
QList<DayCell> Layout(int month, const QDate& today, const QList<int>& completedDays,
                      int cellCount = MaxCells);

/// Every day of the month is done. Never true for a month that is still to come.
bool AllMonthlyDaysCompleted(int month, const QDate& today, const QList<int>& completedDays);
/// Every day of the month that has come is done.
bool AllAvailableDaysCompleted(int month, const QDate& today, const QList<int>& completedDays);

} // namespace DailyCalendar
