#pragma once

#include "framework/Singleton.h"
#include "gameplay/recording/RecordingPlayManager.h"

/// Plays the clip's list of puzzles in order, each on the first mode that plays its category, and keeps the
/// score, the brain points, which is blue above a threshold and red at or below it.
class RecordingPlayPage : public Singleton<RecordingPlayPage> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor redColor MEMBER redColor)
    Q_PROPERTY(QColor blueColor MEMBER blueColor)
    Q_PROPERTY(int iqValue MEMBER iqValue)
    Q_PROPERTY(int redIqValue MEMBER redIqValue)
    Q_PROPERTY(QQuickItem* iqText MEMBER iqText REQUIRED)
    Q_PROPERTY(QQuickItem* iqValueText MEMBER iqValueText REQUIRED)
    /// A JSON array of puzzle records, each with its kind.
    Q_PROPERTY(QUrl availablePuzzles MEMBER puzzleList REQUIRED)

public:
    /// What a win or a loss is worth.
    static constexpr int ScoreStep = 5;

    /// Counts the score up or down by `points` over `duration`, then gives it its colour.
    void UpdateBrainPoints(bool increaseValue, Seconds duration, int points);
    /// Takes back the last change.
    void ResetBrainPoints();
    /// Moves on to the next puzzle of the list, if there is one.
    void PuzzleCompleted();

protected:
    void OnCreated() override;

private:
    void CountTo(int value, Seconds duration);
    void ShowValue(int value) const;
    QColor ScoreColor(int value) const;
    /// Shows the puzzle of the current index on the first mode that plays it, or nothing if none does.
    void SwitchManager(const PuzzlePtr& puzzle);

    QColor redColor{0xFF, 0x45, 0x3A};
    QColor blueColor{0, 186, 255, 255};
    int iqValue = 100;
    int resetIqValue = 100;
    int redIqValue = 70;
    QQuickItem* iqText = nullptr;
    QQuickItem* iqValueText = nullptr;
    int currentPuzzleIndex = 0;
    QUrl puzzleList;
    QList<PuzzlePtr> availablePuzzles;
    IRecordingPlayManager* currentPlayManager = nullptr;
    QList<IRecordingPlayManager*> playManagers;
};
