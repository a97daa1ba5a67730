#pragma once

#include "support/TestGame.h"

/// The days 1 to `last`.
QList<int> DaysUpTo(int last);
/// Marks days of a month as completed, as a save from an earlier run would.
void SaveCompletedDays(int year, int month, const QList<int>& days);

/// From Home, to the daily page showing a month.
void OpenDailyMonth(TestGame& game, int month);
/// Turns the calendar carousel to a month.
void ShowDailyMonth(TestGame& game, int month);

/// What the day cells of a month show, day by day: x completed, o available, - still to come.
QString DrawnDays(int month);
