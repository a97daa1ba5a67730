/*
 * Sets up the top bar for one play and decides which parts are seen. An author's credit comes
 * first where there is one, and the timer and difficulty fade in after it.
 */
#include "gameplay/play/PlayTopElements.h"

#include "engine/Tweens.h"
#include "framework/player/GameOptions.h"

namespace {

/// The first levels offer the tutorial in place of their number.
constexpr int LastLevelWithTutorial = 2;

} // namespace

void PlayTopElements::SetData(GamePlayType gamePlayType, PuzzleDifficulty difficulty, Seconds initialTime,
                              int puzzleIndex, const QString& author) {
    const bool isLevel = gamePlayType == GamePlayType::Level;
    const bool isMultiplayer = gamePlayType == GamePlayType::Multiplayer;

    // The index counts from 0: index 2 still offers the tutorial, and index 3 is the first to show
    // its number, 4.
    const bool showsLevel = isLevel && puzzleIndex > LastLevelWithTutorial;
    levelDisplay->SetIndex(puzzleIndex, false);
    levelDisplay->SetActive(showsLevel);
    // Multiplayer shows neither the number nor the tutorial.
    tutorialButton->SetActive(!showsLevel && !isMultiplayer);

    timerDisplay->UpdateSeconds(initialTime);
    timerDisplay->SetActive(isMultiplayer || GameOptions::IsOptionEnabled(Option::Timer));
    difficultyDisplay->SetActive(GameOptions::IsOptionEnabled(Option::Difficulty));
    difficultyDisplay->SetData(difficulty);

    const QString credit = isLevel ? author : QString();
    // A fade-in left from the last puzzle is stopped, and the opacity it had reached is made whole
    // again.
    Tweens::Kill(timeDifficultyCanvas);
    timeDifficultyCanvas->setOpacity(1);
    timeDifficultyCanvas->SetActive(credit.isEmpty());
    puzzleAuthor->SetAuthor(credit, [this] {
        Tweens::FadeIn(timeDifficultyCanvas, PuzzleAuthor::FadeDuration, Ease::InOutCubic);
    });
}
