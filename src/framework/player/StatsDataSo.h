#pragma once

#include "engine/Basics.h"
#include "framework/puzzle/GameEnums.h"

/// The statistics of one difficulty. Times and accuracy count first-time solves only.
struct StatsDataSo {
    Seconds AverageTime() const;
    /// In percent.
    double AverageAccuracy() const;

    void PuzzleCompleted(Seconds time, bool skipUsed, bool isNewPuzzle);
    /// Keeps the numbers of solved and of online puzzles.
    void Reset();

    void LoadData();
    void SaveData() const;

    PuzzleDifficulty difficulty;
    /// 0 until there is one.
    Seconds bestTime = 0;
    Seconds totalTime = 0;
    double bestAccuracy = 0;
    int solvedPuzzles = 0;
    int bestWinStreak = 0;
    int currentWinStreak = 0;
    int totalMistakes = 0;
    int hintsUsed = 0;
    int onlinePuzzles = 0;

    /// What this run did to the values other than adding to them, for a run that could not read them and so
    /// counted from zero.
    bool isStartedAgainThisRun = false;
    bool isStreakEndedThisRun = false;
};
