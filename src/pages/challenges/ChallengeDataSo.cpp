/*
 * Carries one challenge slot from launch to launch: loads it, replaces it when needed, passes
 * solved puzzles on to it and builds its texts. Initialise has to run first, as the progress,
 * claim and description methods use challengeData without a null check.
 */
#include "pages/challenges/ChallengeDataSo.h"

#include <QJSValue>

#include "engine/Log.h"
#include "framework/save/Saves.h"
#include "framework/utility/TimeUtility.h"

namespace {

using namespace SavingData::Challenges;

} // namespace

void ChallengeDataSo::Initialise() {
    GlobalEvents::GamePlay::OnPuzzleCompleted.Subscribe(this, &ChallengeDataSo::PuzzleCompleted);
    LoadData();
    // Expiry is tested whatever the status, so a completed challenge that was not claimed in time
    // is replaced too.
    if (!challengeData || challengeData->IsChallengeExpired()) {
        challengeData = Generate();
        SaveData();
    }
    emit ChallengeChanged();
}

void ChallengeDataSo::SaveData() const {
    if (isStandIn) return;
    Saves::TrySave(FileName, ChallengeDataKey(uniqueId), challengeData, "Fail to save data.");
}

void ChallengeDataSo::ClaimChallenge() {
    if (isStandIn) return;
    challengeData->ClaimChallenge();
    SaveData();
}

double ChallengeDataSo::ProgressValue() const {
    // Tested before the division, so 0 of 0 gives 0; 3 of 4 gives 0.75.
    if (challengeData->completedGames == 0) return 0;
    return double(challengeData->completedGames) / challengeData->requiredGames;
}

QString ChallengeDataSo::ProgressText() const {
    return QString("%1 / %2").arg(challengeData->completedGames).arg(challengeData->requiredGames);
}

QString ChallengeDataSo::GetLocalizedDescription() const {
    const GameNames names{
        [this](GamePlayType type) { return NameIn("gamePlayLocalizations", qToUnderlying(type)); },
        [this](PuzzleCategory category) {
            return NameIn("puzzleCategoryLocalizations", qToUnderlying(category));
        },
        [this](PuzzleDifficulty difficulty) {
            return NameIn("puzzleDifficultyLocalizations", qToUnderlying(difficulty));
        }};
    return challengeData->FormatDescription(descriptionTemplate, names);
}

void ChallengeDataSo::LoadData() {
    // A failure is logged as the error itself, and leaves the slot without a challenge.
    try {
        challengeData = Saves::Load<ChallengePtr>(FileName, ChallengeDataKey(uniqueId));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // Asked after the load, which tries to read the record, and before the repair below, because
    // SaveData depends on isStandIn.
    isStandIn = Saves::IsUnread(FileName, ChallengeDataKey(uniqueId));
    // A damaged date would read as now at every launch, and the challenge would never be replaced.
    if (challengeData && TimeUtility::RepairTimestamp(challengeData->generationDate)) SaveData();
}

void ChallengeDataSo::PuzzleCompleted(const GlobalEvents::GamePlay::Completion& completion) {
    if (completion.skipUsed) return;
    // This raises the count in memory only; writing it out takes a call to SaveData.
    challengeData->OnNewPuzzleCompleted(completion.type, completion.category, completion.difficulty,
                                        completion.time);
}

QString ChallengeDataSo::NameIn(const char* table, int value) const {
    QVariant names = gameLocalizations->property(table);
    // A JavaScript object held by a QML property can arrive wrapped in a QJSValue, and is
    // unwrapped before it is read as a map.
    if (names.canConvert<QJSValue>()) names = names.value<QJSValue>().toVariant();
    // The key is the enum's number as text, so 2 is looked up as "2". A missing table or key gives
    // an empty name.
    return names.toMap().value(QString::number(value)).toString();
}
