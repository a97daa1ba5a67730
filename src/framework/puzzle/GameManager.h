#pragma once

#include <optional>

#include "framework/Singleton.h"
#include "framework/puzzle/Progress.h"

/// Knows what is being played: the selection, the level progress, and the puzzles parked to be resumed.
class GameManager : public Singleton<GameManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    GamePlayType PlayType() const { return gamePlayType; }
    PuzzleCategory Category() const { return puzzleCategory; }
    PuzzleDifficulty Difficulty() const { return difficulty; }
    /// -1 outside Level play.
    int PuzzleIndex() const { return puzzleIndex; }
    /// None until the first puzzle is loaded.
    const PuzzlePtr& PuzzleData() const { return basePuzzleData; }
    /// The selection as analytics text: 12_Sticks_Level, or CrossMath_Endless_Easy.
    QString PuzzleEventData() const;

    /// What is left out stays as it is. Level play selects the category's next unsolved level.
    void UpdateSelection(GamePlayType type, std::optional<PuzzleCategory> category = {},
                         std::optional<PuzzleDifficulty> newDifficulty = {});
    void SetCustomPuzzleIndex(int index);
    bool TryIncreaseLevelIndex();
    /// Makes a record the current one, and takes its category and difficulty.
    void UpdatePuzzleData(PuzzlePtr newPuzzle);

    int TotalLevelByCategory(PuzzleCategory category) const;
    int SolvedPuzzlesByCategory(PuzzleCategory category) const;
    int CurrentTotalPuzzles() const { return TotalLevelByCategory(puzzleCategory); }
    int CurrentSolvedPuzzles() const { return SolvedPuzzlesByCategory(puzzleCategory); }
    bool AllLevelsCompleted(PuzzleCategory category) const;
    bool CanContinueGamePlay() const;
    /// False only for a level that was solved before.
    bool IsNewPuzzleSelected() const;

    /// The parked endless puzzle of the current category and difficulty, if any.
    PuzzlePtr EndlessPuzzle() const;
    bool IsEndlessPuzzleAvailable() const { return EndlessPuzzle() != nullptr; }
    /// The parked or saved puzzle of the selected day, if any.
    PuzzlePtr DailyPuzzle();
    void AddPuzzleInStorage(GamePlayType type, const PuzzlePtr& newPuzzle);
    void RemovePuzzleFromStorage(GamePlayType type);

    template <class T>
    std::shared_ptr<T> GeneratePuzzle(PuzzleCategory category, PuzzleDifficulty puzzleDifficulty) {
        return std::dynamic_pointer_cast<T>(Generate(category, puzzleDifficulty));
    }

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    PuzzlePtr Generate(PuzzleCategory category, PuzzleDifficulty puzzleDifficulty);
    bool IsLevelPlay() const { return gamePlayType == GamePlayType::Level; }
    bool MatchesSelection(const PuzzlePtr& puzzle) const;
    const LevelData* LevelsOf(PuzzleCategory category) const;
    void OnPuzzleCompleted();
    void LoadEndlessPuzzles();
    void SaveParkedPuzzles();

    int puzzleIndex = 0;
    GamePlayType gamePlayType = GamePlayType::Level;
    PuzzleCategory puzzleCategory = PuzzleCategory::Sticks;
    PuzzleDifficulty difficulty = PuzzleDifficulty::Easy;
    PuzzlePtr basePuzzleData;
    std::map<PuzzleCategory, LevelData> levelsData;
    QList<PuzzlePtr> endlessPuzzlesAvailable;
    QList<DailyPuzzleData> dailyPuzzlesAvailable;
};
