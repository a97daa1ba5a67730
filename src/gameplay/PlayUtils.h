/*
 * Obtains a puzzle according to the play type, either from the stored level assets or from the
 * generator, and registers it with the game manager. A failed asset load becomes a null result, on
 * which PlayManager bases its retries. Registration comes last, so a failure leaves the storage
 * and the current puzzle untouched.
 */
#pragma once

#include "framework/player/DailySelection.h"
#include "framework/puzzle/GameManager.h"
#include "framework/puzzle/LevelAssets.h"
#include "framework/utility/ListExtensions.h"

/// Where puzzles come from. Each function gives a record of kind `T` for the current selection, or none.
namespace PlayUtils {

template <class T>
std::shared_ptr<T> LoadFromAsset() {
    try {
        const GameManager& game = GameManager::Instance();
        const std::shared_ptr<T> level = LevelAssets::Load<T>(game.PuzzleIndex(), game.Category());
        // This stays inside the try block, so an exception while the data is read also ends in
        // null.
        level->LoadAssetData();
        return level;
    } catch (const std::exception& error) {
        Log::Error(QString("The puzzle failed to load from the stored assets: ") + error.what());
        return nullptr;
    }
}

template <class T>
std::shared_ptr<T> GenerateNewPuzzle(std::optional<PuzzleCategory> category = {},
                                     std::optional<PuzzleDifficulty> difficulty = {}) {
    GameManager& game = GameManager::Instance();
    // An omitted argument falls back to the selection: a daily puzzle passes a random difficulty
    // but keeps the selected category.
    return game.GeneratePuzzle<T>(category.value_or(game.Category()), difficulty.value_or(game.Difficulty()));
}

/// Also makes the puzzle the current one, and parks it if it was generated.
template <class T>
std::shared_ptr<T> LoadNewPuzzle() {
    GameManager& game = GameManager::Instance();
    std::shared_ptr<T> puzzle;
    switch (game.PlayType()) {
        case GamePlayType::Level: puzzle = LoadFromAsset<T>(); break;
        case GamePlayType::Endless: puzzle = GenerateNewPuzzle<T>(); break;
        case GamePlayType::DailyPuzzle:
            puzzle = GenerateNewPuzzle<T>(
                {}, ListExtensions::GetRandom(DailySelection::Current().AvailableDifficulties()));
            break;
        // No puzzle is made for multiplayer here, so the function returns null below.
        case GamePlayType::Multiplayer: break;
    }
    if (!puzzle) return nullptr;

    game.AddPuzzleInStorage(game.PlayType(), puzzle);
    game.UpdatePuzzleData(puzzle);
    return puzzle;
}

} // namespace PlayUtils
