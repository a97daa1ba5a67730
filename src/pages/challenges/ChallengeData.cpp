/*
 * Counts solved puzzles towards a challenge and supplies the arguments of its description.
 * OnNewPuzzleCompleted leaves it to the virtual Counts to say whether a solve is of the right
 * kind. Each subclass appends its argument to the list from its base, and describes its fields
 * after those of its base, so the order of both follows the inheritance.
 */
#include "pages/challenges/ChallengeData.h"

#include <cmath>

#include "framework/utility/TimeUtility.h"

namespace {

// The && runs these in order, and each Add has to return true for the next to run.
const bool registered = ChallengeKinds::Add<BaseChallengeData>("BaseChallengeData") &&
                        ChallengeKinds::Add<PuzzleCategoryChallengeData>("PuzzleCategoryChallengeData") &&
                        ChallengeKinds::Add<DifficultyChallengeData>("DifficultyChallengeData") &&
                        ChallengeKinds::Add<TimeChallengeData>("TimeChallengeData") &&
                        ChallengeKinds::Add<GamePlayChallengeData>("GamePlayChallengeData");

/// Multiplayer and daily puzzles are played for themselves, not for a category.
bool IsCategoryPlay(GamePlayType type) {
    return type != GamePlayType::Multiplayer && type != GamePlayType::DailyPuzzle;
}

} // namespace

QStringList BaseChallengeData::GetParameters(const GameNames&) const {
    return {QString::number(requiredGames)};
}

QString BaseChallengeData::FormatDescription(QString baseString, const GameNames& names) const {
    QStringList parameters = GetParameters(names);
    // The count is always first, since the overrides only append. Without it the others move down
    // one place: a category is {1} when three games are required, but {0} when one is.
    if (requiredGames <= 1) parameters.removeFirst();
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        // Replaces every occurrence. A placeholder with no argument stays in the text as it is.
        baseString.replace(QString("{%1}").arg(i), parameters[i]);
    }
    return baseString;
}

void BaseChallengeData::OnNewPuzzleCompleted(GamePlayType type, PuzzleCategory category,
                                             PuzzleDifficulty difficulty, Seconds time) {
    // A challenge that is completed or claimed takes no more solves, so a claimed one cannot turn
    // back into a completed one here.
    if (status != ChallengeStatus::InProgress || !Counts(type, category, difficulty, time)) return;
    if (completedGames < requiredGames) ++completedGames;
    // Tested apart from the increment, so a challenge whose count is already full while still in
    // progress completes at its next matching solve.
    if (completedGames == requiredGames) status = ChallengeStatus::Completed;
}

bool BaseChallengeData::IsChallengeExpired() const {
    if (generationDate.isEmpty()) return false;
    return TimeUtility::HoursDifference(TimeUtility::ParseDateTime(generationDate, true),
                                        TimeUtility::UtcNow()) > 23;
}

void BaseChallengeData::Describe(Json::Fields& fields) {
    // These names, mixed capitals included, are the keys of the saved record, so changing one
    // would part it from saves already written.
    fields("CoinsReward", coinsReward);
    fields("CompletedGames", completedGames);
    fields("RequiredGames", requiredGames);
    fields("Status", status);
    fields("generationDate", generationDate);
}

void BaseChallengeData::Validate() const {
    Json::Require(requiredGames >= 1, "a challenge that asks for nothing");
    // Together with the check above, this keeps the progress fraction between 0 and 1.
    Json::Require(completedGames >= 0 && completedGames <= requiredGames, "a count beyond the challenge");
    Json::Require(coinsReward >= 0, "a negative reward");
}

// Takes any solve, multiplayer and daily puzzles included, as it does not ask IsCategoryPlay.
bool BaseChallengeData::Counts(GamePlayType, PuzzleCategory, PuzzleDifficulty, Seconds) const { return true; }

QStringList PuzzleCategoryChallengeData::GetParameters(const GameNames& names) const {
    return BaseChallengeData::GetParameters(names) << names.category(puzzleCategory);
}

void PuzzleCategoryChallengeData::Describe(Json::Fields& fields) {
    BaseChallengeData::Describe(fields);
    fields("puzzleCategory", puzzleCategory);
}

bool PuzzleCategoryChallengeData::Counts(GamePlayType type, PuzzleCategory category, PuzzleDifficulty,
                                         Seconds) const {
    return IsCategoryPlay(type) && category == puzzleCategory;
}

QStringList DifficultyChallengeData::GetParameters(const GameNames& names) const {
    return PuzzleCategoryChallengeData::GetParameters(names) << names.difficulty(difficulty);
}

void DifficultyChallengeData::Describe(Json::Fields& fields) {
    PuzzleCategoryChallengeData::Describe(fields);
    fields("difficulty", difficulty);
}

bool DifficultyChallengeData::Counts(GamePlayType type, PuzzleCategory category,
                                     PuzzleDifficulty puzzleDifficulty, Seconds time) const {
    // The parameter is named apart from the member difficulty, which it would otherwise hide,
    // leaving the test to compare a value with itself.
    return puzzleDifficulty == difficulty &&
           PuzzleCategoryChallengeData::Counts(type, category, puzzleDifficulty, time);
}

// In the default rounding mode, 150 seconds is 2.5 and gives 2, while 210 seconds is 3.5 and gives
// 4.
int TimeChallengeData::MinutesOf(Seconds time) { return static_cast<int>(std::nearbyint(time / 60)); }

QStringList TimeChallengeData::GetParameters(const GameNames& names) const {
    return PuzzleCategoryChallengeData::GetParameters(names) << QString::number(currentMinutes);
}

void TimeChallengeData::Describe(Json::Fields& fields) {
    PuzzleCategoryChallengeData::Describe(fields);
    fields("currentMinutes", currentMinutes);
}

void TimeChallengeData::Validate() const {
    PuzzleCategoryChallengeData::Validate();
    Json::Require(currentMinutes >= 1, "no time to solve in");
}

bool TimeChallengeData::Counts(GamePlayType type, PuzzleCategory category, PuzzleDifficulty difficulty,
                               Seconds time) const {
    // The time is rounded before it is compared, so the limit reaches past the full minute: with
    // currentMinutes at 2, a solve in 150 seconds still counts and one in 151 does not.
    return MinutesOf(time) <= currentMinutes &&
           PuzzleCategoryChallengeData::Counts(type, category, difficulty, time);
}

QStringList GamePlayChallengeData::GetParameters(const GameNames& names) const {
    return BaseChallengeData::GetParameters(names) << names.playType(gamePlayType);
}

void GamePlayChallengeData::Describe(Json::Fields& fields) {
    BaseChallengeData::Describe(fields);
    fields("gamePlayType", gamePlayType);
}

bool GamePlayChallengeData::Counts(GamePlayType type, PuzzleCategory, PuzzleDifficulty, Seconds) const {
    // Compares the type alone, without IsCategoryPlay, so a challenge can ask for multiplayer or
    // daily puzzles.
    return type == gamePlayType;
}
