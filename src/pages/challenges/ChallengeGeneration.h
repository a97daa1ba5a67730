#pragma once

#include <QObject>
#include <QQmlEngine>

#include "pages/challenges/ChallengeData.h"

/// Makes the challenges of one slot, from the designer's ranges: with the defaults 2 to 4 puzzles for 5 to 8
/// coins each. Every bound is inclusive.
class BaseChallengeGeneration : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// 0 until drawn. Once drawn it is kept, so that the slot asks for the same count all through the run.
    Q_PROPERTY(int requiredGames MEMBER requiredGames)
    Q_PROPERTY(int minGames MEMBER minGames)
    Q_PROPERTY(int maxGames MEMBER maxGames)
    Q_PROPERTY(int minCoinsPerGame MEMBER minCoinsPerGame)
    Q_PROPERTY(int maxCoinsPerGame MEMBER maxCoinsPerGame)

public:
    /// A new challenge, in progress from now.
    virtual ChallengePtr GenerateData();

protected:
    /// Draws what every kind has, after the draws of the kind's own.
    ChallengePtr Completed(std::shared_ptr<BaseChallengeData> data);
    /// The most puzzles that a challenge of this generator can ask for.
    int MostGames() const { return requiredGames > 0 ? requiredGames : maxGames; }

private:
    int requiredGames = 0;
    int minGames = 2;
    int maxGames = 4;
    int minCoinsPerGame = 5;
    int maxCoinsPerGame = 8;
};

class PuzzleCategoryChallengeGeneration : public BaseChallengeGeneration {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<PuzzleCategory> availableCategories MEMBER availableCategories)

public:
    ChallengePtr GenerateData() override;

protected:
    PuzzleCategory DrawCategory() const;

private:
    QList<PuzzleCategory> availableCategories;
};

class DifficultyChallengeGeneration : public PuzzleCategoryChallengeGeneration {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<PuzzleDifficulty> availableDifficulties MEMBER availableDifficulties)

public:
    ChallengePtr GenerateData() override;

private:
    QList<PuzzleDifficulty> availableDifficulties;
};

class TimeChallengeGeneration : public PuzzleCategoryChallengeGeneration {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minMinutes MEMBER minMinutes)
    Q_PROPERTY(int maxMinutes MEMBER maxMinutes)

public:
    ChallengePtr GenerateData() override;

private:
    int minMinutes = 6;
    int maxMinutes = 12;
};

class GamePlayChallengeGeneration : public BaseChallengeGeneration {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<GamePlayType> availableGamePlayTypes MEMBER availableGamePlayTypes)

public:
    ChallengePtr GenerateData() override;

    /// The listed play types that the player can play now: there is no multiplayer game yet, and daily
    /// puzzles only while enough days are open for any count that the challenge may ask. Days that open
    /// later come too late, for the page offers them only from the next launch.
    QList<GamePlayType> PlayableTypes() const;

private:
    QList<GamePlayType> availableGamePlayTypes;
};
