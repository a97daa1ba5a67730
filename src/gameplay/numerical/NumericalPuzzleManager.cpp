/*
 * Judges typed answers against the loaded puzzle, and clears the keyboard before it hands a new
 * puzzle to the picture.
 */
#include "gameplay/numerical/NumericalPuzzleManager.h"

#include "framework/GlobalEvents.h"

void NumericalPuzzleManager::OnAnswerChecked(const QString& input) {
    // Answers after the win are ignored, or the puzzle could be completed twice.
    if (!PuzzleData() || IsPuzzleCompleted() || input.isEmpty()) return;
    if (PuzzleData()->IsInputASolution(input)) return PuzzleCompleted(false);
    keyboard->ShowMistake();
    GlobalEvents::GamePlay::MistakeConfirmed();
}

void NumericalPuzzleManager::DisplayData(bool isResume) {
    BasePlayManager::DisplayData(isResume);
    keyboard->ResetKey();
    templatesContainer->Initialise(*PuzzleData());
}
