#include "framework/player/StatsDataSo.h"

#include "framework/save/SaneCount.h"
#include "framework/save/Saves.h"

namespace {

using namespace SavingData::Stats;

template <class Stats, class Visit>
void ForEachValue(Stats& stats, Visit visit) {
    visit(BestTimeKey, stats.bestTime);
    visit(TotalTimeKey, stats.totalTime);
    visit(BestAccuracyKey, stats.bestAccuracy);
    visit(SolvedPuzzlesKey, stats.solvedPuzzles);
    visit(BestWinStreakKey, stats.bestWinStreak);
    visit(CurrentWinStreakKey, stats.currentWinStreak);
    visit(TotalMistakesKey, stats.totalMistakes);
    visit(TotalHintsKey, stats.hintsUsed);
    visit(OnlinePuzzlesKey, stats.onlinePuzzles);
}

} // namespace

Seconds StatsDataSo::AverageTime() const { return solvedPuzzles == 0 ? 0 : totalTime / solvedPuzzles; }

double StatsDataSo::AverageAccuracy() const {
    return solvedPuzzles == 0 ? 0 : 100.0 * solvedPuzzles / (solvedPuzzles + totalMistakes);
}

void StatsDataSo::PuzzleCompleted(Seconds time, bool skipUsed, bool isNewPuzzle) {
    if (!isNewPuzzle) return;
    ++solvedPuzzles;
    totalTime += time;
    if (bestTime == 0 || time < bestTime) bestTime = time;

    currentWinStreak = skipUsed ? 0 : currentWinStreak + 1;
    if (skipUsed) return;
    bestWinStreak = std::max(bestWinStreak, currentWinStreak);
    bestAccuracy = std::max(bestAccuracy, AverageAccuracy());
}

void StatsDataSo::Reset() {
    *this = {.difficulty = difficulty, .solvedPuzzles = solvedPuzzles, .onlinePuzzles = onlinePuzzles};
}

void StatsDataSo::LoadData() {
    ForEachValue(*this, [this]<class T>(const char* key, T& value) {
        Saves::Guarded("Fail to load data. ",
                       [&] { value = SaneCount(Saves::Load<T>(StatsDataFilename(difficulty), key)); });
    });
}

void StatsDataSo::SaveData() const {
    QList<Saves::Entry> entries;
    ForEachValue(*this, [&](const char* key, auto value) { entries.append({key, value}); });
    Saves::Guarded("Failed to save data. ", [&] { Saves::Save(StatsDataFilename(difficulty), entries); });
}
