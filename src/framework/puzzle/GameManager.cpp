/*
 * Holds what is being played: the play type, category, difficulty, level index and current puzzle.
 * Most methods answer for that selection, so UpdateSelection or UpdatePuzzleData has to set it
 * before puzzles are looked up, parked or removed. Unfinished endless and daily puzzles wait in
 * two lists, which are saved when the application pauses or quits. Completing a puzzle takes it
 * out of its list and, in level play, passes its index on to the category's LevelData.
 */
#include "framework/puzzle/GameManager.h"

#include "framework/GlobalEvents.h"
#include "framework/player/DailySelection.h"
#include "framework/puzzle/BasePuzzleGenerator.h"
#include "framework/puzzle/LevelAssets.h"
#include "framework/save/Saves.h"
#include "framework/utility/ListExtensions.h"

using SavingData::Puzzles::EndlessPuzzlesFilename;
using SavingData::Puzzles::EndlessPuzzlesKey;

// Level play gives "4_Series_Level", with the index counted from 0; the other types give the
// difficulty instead, as in "Series_Endless_Hard".
QString GameManager::PuzzleEventData() const {
    const QString kind = NameOf(puzzleCategory) + '_' + NameOf(gamePlayType);
    return IsLevelPlay() ? QString::number(puzzleIndex) + '_' + kind : kind + '_' + NameOf(difficulty);
}

// A category or difficulty that is left out keeps its earlier value.
void GameManager::UpdateSelection(GamePlayType type, std::optional<PuzzleCategory> category,
                                  std::optional<PuzzleDifficulty> newDifficulty) {
    gamePlayType = type;
    puzzleCategory = category.value_or(puzzleCategory);
    difficulty = newDifficulty.value_or(difficulty);

    if (!IsLevelPlay()) {
        // Only levels have a place in an order; -1 marks that there is none.
        puzzleIndex = -1;
    } else if (LevelsOf(puzzleCategory)) {
        LevelData& levels = levelsData.at(puzzleCategory);
        // Progress that could not be read earlier gets another try here, before the index is taken
        // from it.
        if (levels.IsUnread()) levels.LoadData();
        // With 12 levels solved the index is 12, which is the thirteenth level.
        puzzleIndex = levels.SolvedIndex();
    }
}

void GameManager::SetCustomPuzzleIndex(int index) {
    // Outside level play the index has to stay at -1.
    if (IsLevelPlay()) puzzleIndex = index;
}

bool GameManager::TryIncreaseLevelIndex() {
    // The last of 20 levels has index 19; from there the index stays put and the answer is false.
    if (!IsLevelPlay() || !LevelsOf(puzzleCategory) || puzzleIndex >= CurrentTotalPuzzles() - 1) return false;
    ++puzzleIndex;
    return true;
}

// The puzzle must not be null, as it is read at once. The selection follows the puzzle, so that a
// later removal from storage looks for the right category and difficulty.
void GameManager::UpdatePuzzleData(PuzzlePtr newPuzzle) {
    basePuzzleData = std::move(newPuzzle);
    puzzleCategory = basePuzzleData->Category();
    difficulty = basePuzzleData->Difficulty();
}

int GameManager::TotalLevelByCategory(PuzzleCategory category) const {
    const LevelData* levels = LevelsOf(category);
    return levels ? levels->TotalPuzzles() : 0;
}

int GameManager::SolvedPuzzlesByCategory(PuzzleCategory category) const {
    const LevelData* levels = LevelsOf(category);
    return levels ? levels->SolvedIndex() : 0;
}

// False outside level play, even if every level of the category is solved.
bool GameManager::AllLevelsCompleted(PuzzleCategory category) const {
    const LevelData* levels = LevelsOf(category);
    return IsLevelPlay() && levels && levels->IsCompleted();
}

// The other play types have no last puzzle and can go on without end.
bool GameManager::CanContinueGamePlay() const {
    return !IsLevelPlay() || CurrentSolvedPuzzles() < CurrentTotalPuzzles();
}

// A level whose progress could not be read may have been solved before: its first-solve reward waits for a
// run that can tell.
bool GameManager::IsNewPuzzleSelected() const {
    // With 12 levels solved only index 12 is new, while index 5 is a replay. Outside level play
    // each puzzle counts as new.
    const LevelData* levels = LevelsOf(puzzleCategory);
    return !IsLevelPlay() || !levels || (puzzleIndex == levels->SolvedIndex() && !levels->IsUnread());
}

PuzzlePtr GameManager::EndlessPuzzle() const {
    return ListExtensions::FirstWith(
        endlessPuzzlesAvailable, [this](const PuzzlePtr& puzzle) { return MatchesSelection(puzzle); }, true);
}

// The list is searched before the file, because a parked puzzle may be further along than its last
// save. Needs a current DailySelection for the key.
PuzzlePtr GameManager::DailyPuzzle() {
    const QString dayKey = DailySelection::Current().PuzzleKey();
    for (const DailyPuzzleData& parked : dailyPuzzlesAvailable) {
        if (parked.PuzzleKey() == dayKey && parked.PuzzleData()->Category() == puzzleCategory) {
            return parked.PuzzleData();
        }
    }

    PuzzlePtr saved;
    Saves::TryLoad(SavingData::DailyPuzzle::PuzzlesFileName, dayKey, saved, {},
                   "Fail to load daily puzzle. ");
    // Parked so that the next call finds it in the list and the next save includes it.
    if (saved) AddPuzzleInStorage(gamePlayType, saved);
    return saved;
}

void GameManager::AddPuzzleInStorage(GamePlayType type, const PuzzlePtr& newPuzzle) {
    // Clears the place first, so that the new puzzle replaces the one parked there. Levels and
    // multiplayer puzzles are not parked at all.
    RemovePuzzleFromStorage(type);
    if (type == GamePlayType::Endless) {
        endlessPuzzlesAvailable.append(newPuzzle);
    } else if (type == GamePlayType::DailyPuzzle) {
        dailyPuzzlesAvailable.append({DailySelection::Current().PuzzleKey(), newPuzzle});
    }
}

void GameManager::RemovePuzzleFromStorage(GamePlayType type) {
    if (type == GamePlayType::Endless) {
        endlessPuzzlesAvailable.removeIf(
            [this](const PuzzlePtr& puzzle) { return MatchesSelection(puzzle); });
    } else if (type == GamePlayType::DailyPuzzle) {
        // Goes by the selected day alone, whatever the category, so it has to run before the
        // selection moves on to another day.
        const QString dayKey = DailySelection::Current().PuzzleKey();
        dailyPuzzlesAvailable.removeIf(
            [&](const DailyPuzzleData& parked) { return parked.PuzzleKey() == dayKey; });
    }
}

void GameManager::OnCreated() {
    Singleton::OnCreated();
    for (PuzzleCategory category : AllValuesOf<PuzzleCategory>()) {
        const int total = LevelAssets::Count(category);
        // Only categories with levels get an entry, which is why LevelsOf can answer null.
        if (total > 0) levelsData.try_emplace(category, category, total).first->second.LoadData();
    }
    LoadEndlessPuzzles();
}

void GameManager::OnActivated() {
    ListenWhileActive(GlobalEvents::GamePlay::OnPuzzleCompleted, this, &GameManager::OnPuzzleCompleted);
    ListenWhileActive(Stage::OnApplicationQuit, this, &GameManager::SaveParkedPuzzles);
    ListenWhileActive(Stage::OnApplicationPause, this, [this](bool isPaused) {
        // A paused application may be ended by the system without a quit, so progress is saved
        // now. Coming back from the pause saves nothing.
        if (isPaused) SaveParkedPuzzles();
    });
}

// Null when the scene has no generator for the category, or when the generator makes no puzzle.
PuzzlePtr GameManager::Generate(PuzzleCategory category, PuzzleDifficulty puzzleDifficulty) {
    const BasePuzzleGenerator* generator = ListExtensions::FirstWith(
        Scene::FindAll<BasePuzzleGenerator>(this), &BasePuzzleGenerator::Category, category);
    return generator ? generator->GeneratePuzzle(puzzleDifficulty) : nullptr;
}

bool GameManager::MatchesSelection(const PuzzlePtr& puzzle) const {
    return puzzle->Category() == puzzleCategory && puzzle->Difficulty() == difficulty;
}

// Callers must test for null; the pointer leads into the map itself, so it shows later progress
// too.
const LevelData* GameManager::LevelsOf(PuzzleCategory category) const {
    return levelsData.contains(category) ? &levelsData.at(category) : nullptr;
}

void GameManager::OnPuzzleCompleted() {
    // Takes the puzzle out by the current selection, which must still be that of the solved
    // puzzle. In level play this does nothing.
    RemovePuzzleFromStorage(gamePlayType);
    if (IsLevelPlay() && LevelsOf(puzzleCategory)) levelsData.at(puzzleCategory).PuzzleCompleted(puzzleIndex);
}

void GameManager::LoadEndlessPuzzles() {
    QList<QJsonValue> saved;
    Saves::TryLoad(EndlessPuzzlesFilename, EndlessPuzzlesKey, saved);

    // One by one, so that a broken puzzle does not take the others with it.
    for (const QJsonValue& puzzle : saved) {
        Saves::Guarded(Saves::LoadFailed,
                       [&] { endlessPuzzlesAvailable.append(Json::Decode<PuzzlePtr>(puzzle)); });
    }
}

void GameManager::SaveParkedPuzzles() {
    // One parked puzzle for each category and difficulty.
    Saves::Guarded(Saves::SaveFailed, [this] {
        // The two names must match the keys that BasePuzzleData::Describe writes.
        Saves::Save(EndlessPuzzlesFilename, {{EndlessPuzzlesKey,
                                              endlessPuzzlesAvailable,
                                              Merge::Join,
                                              {"puzzleCategory", "puzzleDifficulty"}}});
    });
    // Stands outside the guard above, as the daily puzzles are saved on their own.
    DailyPuzzleData::SaveData(dailyPuzzlesAvailable);
}
