/*
 * Fades a mode in and out and hands it puzzles, passing to `ShowPuzzle` whichever puzzle is held
 * after the kind check.
 */
#include "gameplay/recording/RecordingPlayManager.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"

namespace Motion = AnimationData::Navigation;

void RecordingPlayManager::AnimateEntry() {
    Tweens::Kill(this);
    setOpacity(0);
    SetActive(true);
    Tweens::Fade(this, 1, Motion::EntryDuration, Motion::EntryEase);
}

void RecordingPlayManager::AnimateExit() {
    // Ends an entry fade that may still run, so that two fades don't pull the opacity both ways.
    Tweens::Kill(this);
    Tweens::Fade(this, 0, Motion::ExitDuration, Motion::ExitEase).OnComplete([this] { SetActive(false); });
}

bool RecordingPlayManager::IsCategoryPlayable(PuzzleCategory category) const {
    return playableCategories.contains(category);
}

void RecordingPlayManager::DisplayPuzzle(const PuzzlePtr& puzzle) {
    if (IsOwnKind(*puzzle)) puzzleData = puzzle;
    if (puzzleData) ShowPuzzle();
}
