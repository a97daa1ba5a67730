/*
 * Gathers the parts of the top bar: `SetData` sets them all up for a play, and `UpdateTimer` then
 * changes the clock alone.
 */
#pragma once

#include "gameplay/play/TopBarDisplays.h"

/// The play page's top bar: level number or tutorial button, difficulty, timer, and a level's author.
class PlayTopElements : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LevelDisplay* levelDisplay MEMBER levelDisplay REQUIRED)
    Q_PROPERTY(Node* tutorialButton MEMBER tutorialButton REQUIRED)
    Q_PROPERTY(DifficultyDisplay* difficultyDisplay MEMBER difficultyDisplay REQUIRED)
    Q_PROPERTY(TimerDisplay* timerDisplay MEMBER timerDisplay REQUIRED)
    Q_PROPERTY(Node* timeDifficultyCanvas MEMBER timeDifficultyCanvas REQUIRED)
    Q_PROPERTY(PuzzleAuthor* puzzleAuthor MEMBER puzzleAuthor REQUIRED)

public:
    // `puzzleIndex` counts from 0, and `author` is ignored unless the play is a level.
    void SetData(GamePlayType gamePlayType, PuzzleDifficulty difficulty, Seconds initialTime, int puzzleIndex,
                 const QString& author);
    // Changes only the text; whether the timer is seen stays as `SetData` left it.
    void UpdateTimer(Seconds seconds) { timerDisplay->UpdateSeconds(seconds); }

private:
    // The pointers are null until QML fills the required properties, so neither public method may
    // run before that.
    LevelDisplay* levelDisplay = nullptr;
    Node* tutorialButton = nullptr;
    DifficultyDisplay* difficultyDisplay = nullptr;
    TimerDisplay* timerDisplay = nullptr;
    Node* timeDifficultyCanvas = nullptr;
    PuzzleAuthor* puzzleAuthor = nullptr;
};
