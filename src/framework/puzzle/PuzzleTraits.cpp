/*
 * Keeps the unlocked flag of an explanation in one shared file, under the key the caller passes.
 */
#include "framework/puzzle/PuzzleTraits.h"

void Explanation::Unlock(const QString& saveKey, bool writeToFile) {
    isUnlocked = true;
    if (writeToFile) Saves::TrySave(SavingData::Puzzles::LevelHintsFilename, saveKey, true);
}

void Explanation::LoadUnlocked(const QString& saveKey) {
    Saves::TryLoad(SavingData::Puzzles::LevelHintsFilename, saveKey, isUnlocked);
}
