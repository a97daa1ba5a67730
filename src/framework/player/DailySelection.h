#pragma once

#include <QList>

#include "engine/Ambient.h"
#include "framework/puzzle/GameEnums.h"

/// The day chosen on the daily-puzzle page, which derives from this. Without it no daily puzzle can be
/// selected.
class DailySelection : public Ambient<DailySelection> {
public:
    /// Names the selected day everywhere: 5-3-2025 is the fifth of March.
    QString PuzzleKey() const { return QString("%1-%2-%3").arg(day).arg(month).arg(year); }

    const QList<PuzzleDifficulty>& AvailableDifficulties() const { return availableDifficulties; }

protected:
    int day = 1;
    int month = 1;
    int year = 1;
    QList<PuzzleDifficulty> availableDifficulties;
};
