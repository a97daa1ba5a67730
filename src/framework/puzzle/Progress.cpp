/*
 * Moves progress between memory and the save store. A level category keeps a single count, while
 * parked days go out together; a failed load or save is logged and play goes on with what is in
 * memory.
 */
#include "framework/puzzle/Progress.h"

#include "framework/save/Saves.h"

using SavingData::Puzzles::LevelDataFilename;
using SavingData::Puzzles::SolvedIndexKey;

void LevelData::LoadData() {
    Saves::Guarded(Saves::LoadFailed, [this] {
        solvedIndex = Saves::Load<int>(LevelDataFilename(puzzleCategory), SolvedIndexKey);
    });
    // Runs after a failed load too. A saved 60 in a category of 50 levels becomes 50, which counts
    // as completed.
    solvedIndex = std::clamp(solvedIndex, 0, totalPuzzles);
}

bool LevelData::IsUnread() const {
    return Saves::IsUnread(LevelDataFilename(puzzleCategory), SolvedIndexKey);
}

void LevelData::PuzzleCompleted(int puzzleIndex) {
    // Replaying a solved level changes nothing: with `solvedIndex` at 3, index 3 advances it to 4,
    // and index 2 is ignored.
    if (puzzleIndex != solvedIndex || IsCompleted()) return;
    ++solvedIndex;
    // A run that could not read the progress plays from the first level, and must not take any back.
    Saves::Guarded(Saves::SaveFailed, [this] {
        Saves::Save(LevelDataFilename(puzzleCategory), SolvedIndexKey, solvedIndex, Merge::Larger);
    });
}

void DailyPuzzleData::SaveData(const QList<DailyPuzzleData>& days) {
    if (days.isEmpty()) return;
    QList<Saves::Entry> entries;
    for (const DailyPuzzleData& day : days) entries.append({day.puzzleKey, day.puzzleData});
    Saves::Guarded("Fail to save!", [&] { Saves::Save(SavingData::DailyPuzzle::PuzzlesFileName, entries); });
}
