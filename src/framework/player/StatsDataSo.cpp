/*
 * Counts solves into the statistics of one difficulty, derives the averages and moves the values
 * to and from their file. ForEachValue is the one list of keys, values and merge rules, and both
 * loading and saving walk it, so a field missing there is neither loaded nor saved. The two flags
 * about this run are not saved; they only choose the merge rules.
 */
#include "framework/player/StatsDataSo.h"

#include "framework/save/SaneCount.h"
#include "framework/save/Saves.h"

namespace {

using namespace SavingData::Stats;

/// Each value with how a run that counted it from zero adds to what is saved.
template <class Stats, class Visit>
void ForEachValue(Stats& stats, Visit visit) {
    // After a reset the saved values must be replaced, or the old ones would come back in the
    // merge. Solved and online puzzles do not use this, because Reset keeps them.
    const auto kept = [&](Merge merge) { return stats.isStartedAgainThisRun ? Merge::Replace : merge; };
    // With 7 saved, a skip and then two solves must leave a streak of 2, not 9.
    const Merge streak = stats.isStreakEndedThisRun ? Merge::Replace : Merge::Add;
    visit(BestTimeKey, stats.bestTime, kept(Merge::Smaller));
    visit(TotalTimeKey, stats.totalTime, kept(Merge::Add));
    visit(BestAccuracyKey, stats.bestAccuracy, kept(Merge::Larger));
    visit(SolvedPuzzlesKey, stats.solvedPuzzles, Merge::Add);
    visit(BestWinStreakKey, stats.bestWinStreak, kept(Merge::Larger));
    visit(CurrentWinStreakKey, stats.currentWinStreak, kept(streak));
    visit(TotalMistakesKey, stats.totalMistakes, kept(Merge::Add));
    visit(TotalHintsKey, stats.hintsUsed, kept(Merge::Add));
    visit(OnlinePuzzlesKey, stats.onlinePuzzles, Merge::Add);
}

} // namespace

Seconds StatsDataSo::AverageTime() const { return solvedPuzzles == 0 ? 0 : totalTime / solvedPuzzles; }

double StatsDataSo::AverageAccuracy() const {
    // Nine solves with one mistake give 100 * 9 / 10, or 90 percent.
    return solvedPuzzles == 0 ? 0 : 100.0 * solvedPuzzles / (solvedPuzzles + totalMistakes);
}

void StatsDataSo::PuzzleCompleted(Seconds time, bool skipUsed, bool isNewPuzzle) {
    if (!isNewPuzzle) return;
    ++solvedPuzzles;
    totalTime += time;
    if (bestTime == 0 || time < bestTime) bestTime = time;

    // A skip ends the streak and leaves the streak and accuracy records alone, though the solve
    // and its time are already counted above.
    currentWinStreak = skipUsed ? 0 : currentWinStreak + 1;
    isStreakEndedThisRun |= skipUsed;
    if (skipUsed) return;
    bestWinStreak = std::max(bestWinStreak, currentWinStreak);
    // Relies on the solve count raised above: the fourth solve with one mistake in total rates 80
    // percent.
    bestAccuracy = std::max(bestAccuracy, AverageAccuracy());
}

// Fields not named here fall back to their defaults, so a new field is cleared unless it is added
// to this list.
void StatsDataSo::Reset() {
    *this = {.difficulty = difficulty,
             .solvedPuzzles = solvedPuzzles,
             .onlinePuzzles = onlinePuzzles,
             .isStartedAgainThisRun = true};
}

void StatsDataSo::LoadData() {
    ForEachValue(*this, [this]<class T>(const char* key, T& value, Merge) {
        // Guarded value by value, so that one that fails to load does not keep the rest from
        // loading.
        Saves::Guarded("Fail to load data. ",
                       [&] { value = SaneCount(Saves::Load<T>(StatsDataFilename(difficulty), key)); });
    });
    // A run that could not read the streaks adds its own to the current one, and the record must follow.
    bestWinStreak = std::max(bestWinStreak, currentWinStreak);
}

void StatsDataSo::SaveData() const {
    QList<Saves::Entry> entries;
    ForEachValue(*this, [&](const char* key, auto value, Merge merge) {
        entries.append({key, value, merge});
    });
    Saves::Guarded("Failed to save data. ", [&] { Saves::Save(StatsDataFilename(difficulty), entries); });
}
