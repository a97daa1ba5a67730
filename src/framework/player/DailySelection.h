#pragma once

#include <QList>
#include <QUrl>

#include "engine/Ambient.h"
#include "framework/puzzle/GameEnums.h"

/// How far the player has come through the month of a daily puzzle.
struct MonthProgress {
    QUrl trophy;
    /// With its year, in the player's language.
    QString localizedDate;
    int completedDays = 0;
    int daysInMonth = 0;

    /// "{0}/{1}": completed days over the days of the month.
    QString TextProgress() const { return QString("%1/%2").arg(completedDays).arg(daysInMonth); }
    double ProgressValue() const { return completedDays == 0 ? 0 : double(completedDays) / daysInMonth; }
};

/// The day chosen on the daily-puzzle page, which derives from this. Without it no daily puzzle can be
/// selected.
class DailySelection : public Ambient<DailySelection> {
public:
    /// The month of the daily puzzle solved last. Soon after a solve the selection moves on to a day that is
    /// still open, often in another month, while the win page is still to show how far the solved one came.
    virtual MonthProgress SolvedMonthlyData() const = 0;
    /// The days up to today that are still to be solved.
    virtual int OpenDays() const = 0;

    /// Names the selected day everywhere: 5-3-2025 is the fifth of March.
    QString PuzzleKey() const { return QString("%1-%2-%3").arg(day).arg(month).arg(year); }
    int Day() const { return day; }
    int Month() const { return month; }

    const QList<PuzzleDifficulty>& AvailableDifficulties() const { return availableDifficulties; }

protected:
    ~DailySelection() = default;

    int day = 1;
    int month = 1;
    int year = 1;
    QList<PuzzleDifficulty> availableDifficulties;
};
