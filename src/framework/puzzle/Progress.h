#pragma once

#include "framework/puzzle/BasePuzzleData.h"

/// How far the player has come in one level category. Levels are solved strictly in order.
class LevelData {
public:
    LevelData(PuzzleCategory category, int total) : puzzleCategory(category), totalPuzzles(total) {}

    PuzzleCategory Category() const { return puzzleCategory; }
    /// The number of solved levels, and so the index of the next one.
    int SolvedIndex() const { return solvedIndex; }
    int TotalPuzzles() const { return totalPuzzles; }
    bool IsCompleted() const { return solvedIndex >= totalPuzzles; }

    void LoadData();
    /// Whether the progress could not be read, so that the run counts it from the first level.
    bool IsUnread() const;
    /// Advances and saves, if this was the next unsolved level.
    void PuzzleCompleted(int puzzleIndex);

private:
    PuzzleCategory puzzleCategory;
    int solvedIndex = 0;
    int totalPuzzles;
};

/// The parked puzzle of one day.
class DailyPuzzleData {
public:
    DailyPuzzleData(QString key, PuzzlePtr puzzle)
        : puzzleKey(std::move(key)), puzzleData(std::move(puzzle)) {}

    const QString& PuzzleKey() const { return puzzleKey; }
    const PuzzlePtr& PuzzleData() const { return puzzleData; }

    /// Saves these parked days, which share one file, in a single write.
    static void SaveData(const QList<DailyPuzzleData>& days);

private:
    QString puzzleKey;
    PuzzlePtr puzzleData;
};
