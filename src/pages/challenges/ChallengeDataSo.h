#pragma once

#include "framework/GlobalEvents.h"
#include "pages/challenges/ChallengeGeneration.h"

/// One challenge slot: its generator, its description and the challenge that it holds now, under its own key
/// in the challenges file.
class ChallengeDataSo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BaseChallengeGeneration* challengeGeneration MEMBER challengeGeneration REQUIRED)
    /// With the arguments {0}, {1} and {2}. It is bound to `requiredGames` for its plural form, whose
    /// singular leaves the count out.
    Q_PROPERTY(QString descriptionTemplate MEMBER descriptionTemplate REQUIRED)
    /// The display names of play types, categories and difficulties.
    Q_PROPERTY(QObject* gameLocalizations MEMBER gameLocalizations REQUIRED)
    Q_PROPERTY(QString uniqueId MEMBER uniqueId REQUIRED)
    Q_PROPERTY(int requiredGames READ RequiredGames NOTIFY ChallengeChanged)

public:
    /// Joins puzzle completion for good, and loads the saved challenge, or makes and saves a new one in place
    /// of one that is missing, unreadable or expired.
    void Initialise();
    void SaveData() const;
    /// Called as the reward is paid, and saved with it: killed before, the game offers the claim again at
    /// the next launch; killed after, it does not pay it twice.
    void ClaimChallenge();

    bool IsInitialised() const { return challengeData != nullptr; }
    /// Whether the saved challenge could not be read, so that this one only stands in for it in this run: it
    /// is not saved, and its reward cannot be claimed, as the saved one's may have been.
    bool IsStandIn() const { return isStandIn; }
    ChallengeStatus Status() const { return challengeData->status; }
    int CoinsReward() const { return challengeData->coinsReward; }
    int RequiredGames() const { return challengeData ? challengeData->requiredGames : 0; }
    /// From 0 to 1.
    double ProgressValue() const;
    /// "{0} / {1}": solved over required.
    QString ProgressText() const;
    QString GetLocalizedDescription() const;

    /// What a new challenge of this slot would be. The slot keeps what it has.
    ChallengePtr Generate() const { return challengeGeneration->GenerateData(); }

signals:
    void ChallengeChanged();

private:
    void LoadData();
    void PuzzleCompleted(const GlobalEvents::GamePlay::Completion& completion);
    QString NameIn(const char* table, int value) const;

    BaseChallengeGeneration* challengeGeneration = nullptr;
    QString descriptionTemplate;
    QObject* gameLocalizations = nullptr;
    QString uniqueId;
    ChallengePtr challengeData;
    bool isStandIn = false;
};
