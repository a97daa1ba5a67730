/*
 * Draws new challenges from ranges and lists. Each GenerateData makes the data of its kind, with
 * whatever is special to that kind, and passes it to Completed, which adds the count, the reward
 * and the date. The count is stored in the generator, so it outlasts a single challenge.
 */
#include "pages/challenges/ChallengeGeneration.h"

#include "framework/player/DailySelection.h"
#include "framework/utility/ListExtensions.h"
#include "framework/utility/TimeUtility.h"

namespace {

// Range leaves out its upper end, so 2 to 4 is asked for as 2 to 5.
int DrawBetween(int min, int max) { return SharedRandom::Range(min, max + 1); }

} // namespace

ChallengePtr BaseChallengeGeneration::GenerateData() {
    return Completed(std::make_shared<BaseChallengeData>());
}

ChallengePtr BaseChallengeGeneration::Completed(std::shared_ptr<BaseChallengeData> data) {
    if (requiredGames == 0) requiredGames = DrawBetween(minGames, maxGames);
    data->requiredGames = requiredGames;
    // The rate is drawn anew for each challenge even when the count is kept: 3 games at 6 coins
    // give 18.
    data->coinsReward = requiredGames * DrawBetween(minCoinsPerGame, maxCoinsPerGame);
    data->generationDate = TimeUtility::NowAsSaveText();
    return data;
}

ChallengePtr PuzzleCategoryChallengeGeneration::GenerateData() {
    auto data = std::make_shared<PuzzleCategoryChallengeData>();
    data->puzzleCategory = DrawCategory();
    return Completed(data);
}

PuzzleCategory PuzzleCategoryChallengeGeneration::DrawCategory() const {
    return ListExtensions::GetRandom(availableCategories);
}

ChallengePtr DifficultyChallengeGeneration::GenerateData() {
    auto data = std::make_shared<DifficultyChallengeData>();
    data->difficulty = ListExtensions::GetRandom(availableDifficulties);
    data->puzzleCategory = DrawCategory();
    return Completed(data);
}

ChallengePtr TimeChallengeGeneration::GenerateData() {
    auto data = std::make_shared<TimeChallengeData>();
    data->currentMinutes = DrawBetween(minMinutes, maxMinutes);
    data->puzzleCategory = DrawCategory();
    return Completed(data);
}

ChallengePtr GamePlayChallengeGeneration::GenerateData() {
    auto data = std::make_shared<GamePlayChallengeData>();
    data->gamePlayType = ListExtensions::GetRandom(PlayableTypes());
    return Completed(data);
}

QList<GamePlayType> GamePlayChallengeGeneration::PlayableTypes() const {
    QList<GamePlayType> types = availableGamePlayTypes;
    types.removeAll(GamePlayType::Multiplayer);
    // With the default maximum of 4 and 3 days open, daily puzzles drop out while the count is
    // undrawn, but stay once it is fixed at 3.
    if (!DailySelection::Exists() || DailySelection::Current().OpenDays() < MostGames()) {
        types.removeAll(GamePlayType::DailyPuzzle);
    }
    return types;
}
