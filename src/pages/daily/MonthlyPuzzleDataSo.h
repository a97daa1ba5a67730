#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "framework/player/DailySelection.h"
#include "pages/daily/DailyCalendar.h"

/// One month of the daily puzzles: its name and trophy, and the days of it that the player has completed.
class MonthlyPuzzleDataSo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int month MEMBER month REQUIRED)
    Q_PROPERTY(QString monthString MEMBER monthString NOTIFY MonthStringChanged)
    /// The path below assets/art, without the extension.
    Q_PROPERTY(QString trophy MEMBER trophy)

public:
    int Month() const { return month; }
    const QString& TrophySprite() const { return trophy; }
    int DaysInMonth() const { return DailyCalendar::DaysInMonth(today.year(), month); }

    /// With its trophy, its name and year, and its completed days.
    MonthProgress Progress() const;
    QString TextProgress() const { return Progress().TextProgress(); }
    double ProgressValue() const { return Progress().ProgressValue(); }
    /// The month's name, or the name and the year.
    QString GetLocalizedDate(bool includeYear) const;
    QList<DailyCalendar::DayCell> Layout() const;
    bool AllMonthlyDaysCompleted() const;
    bool AllAvailableDaysCompleted() const;

    /// Reads the days of `today`'s year, which from then on is the year that this month keeps its days in.
    void LoadData(const QDate& today);
    /// Saves the whole month when the day is new to it.
    void SaveDay(int day);

signals:
    void MonthStringChanged();

private:
    int month = 1;
    QString monthString;
    QString trophy;
    QList<int> completedDays;
    // Set when the days are loaded; until then only so that a month has a length.
    QDate today{2000, 1, 1};
};
