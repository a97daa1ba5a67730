#pragma once

#include <QString>

struct PointsData {
    int dailyPoints = 0;
    bool dailyPointsWasReseted = false;
    int weeklyPoints = 0;
    bool weeklyPointsWasReseted = false;
    int totalPoints = 0;
};

/// The points won today, this week and ever, kept in the preferences. Days and weeks are those of UTC, and a
/// week starts on Monday.
class Points {
public:
    int TotalPoints() const { return totalPoints; }
    /// False when the preferences could not be read, so that the points count this run's alone.
    bool AreKnown() const { return !isCountingFromZero; }

    void LoadPointsData();
    void IncreasePoints(int value);
    /// First restarts the counters whose period has ended, and says so.
    PointsData GetPointsData();

private:
    PointsData RestartEndedPeriods();
    void MoveFromOldFile();
    void Store() const;

    int totalPoints = 0;
    int dailyPoints = 0;
    int weeklyPoints = 0;
    QString lastPointsUpdateDate;
    bool isCountingFromZero = false;
};
