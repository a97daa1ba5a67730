/*
 * Prepares and reads the daily calendar for tests: completed days go straight into the save,
 * months are reached by tapping, and the day cells are read back as text.
 */
#include "support/DailyPlayer.h"

#include "framework/save/Saves.h"
#include "pages/daily/DailyPuzzlePage.h"

QList<int> DaysUpTo(int last) {
    QList<int> days;
    for (int day = 1; day <= last; ++day) days.append(day);
    return days;
}

void SaveCompletedDays(int year, int month, const QList<int>& days) {
    Saves::Save(SavingData::DailyPuzzle::DataSoFileName,
                SavingData::DailyPuzzle::CompletedDaysKey(year, month), days);
}

void OpenDailyMonth(TestGame& game, int month) {
    game.Tap("dailyTile");
    ShowDailyMonth(game, month);
}

void ShowDailyMonth(TestGame& game, int month) {
    const SnapCarousel* months =
        Scene::FindFirst<SnapCarousel>(Scene::FindFirst<DailyPuzzlePage>(Scene::Root()));
    // Months count from 1 and the carousel from 0. With index 5 in view, month 3 gives 3 - 1 - 5 =
    // -3, so three taps go back.
    const int turns = month - 1 - months->CurrentIndex();
    for (int turn = 0; turn < std::abs(turns); ++turn) game.Tap(turns < 0 ? "previousMonth" : "nextMonth");
}

QString DrawnDays(int month) {
    QString drawn;
    for (const DaySelection* cell : Scene::FindAll<DaySelection>()) {
        // Unavailable cells add no character, so they do not shift the days in the text.
        if (cell->Month() != month || cell->Status() == DayStatus::Unavailable) continue;
        const DayStatus status = cell->Status();
        drawn += status == DayStatus::Completed ? 'x' : status == DayStatus::Available ? 'o' : '-';
    }
    return drawn;
}
