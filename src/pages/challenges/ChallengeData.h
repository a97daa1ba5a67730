#pragma once

#include "engine/Basics.h"
#include "framework/player/ChallengeBoard.h"
#include "framework/puzzle/GameEnums.h"
#include "framework/save/RecordKinds.h"

/// The display names that a description can carry.
struct GameNames {
    std::function<QString(GamePlayType)> playType;
    std::function<QString(PuzzleCategory)> category;
    std::function<QString(PuzzleDifficulty)> difficulty;
};

/// One challenge as it is played and saved: solve a number of puzzles, of any kind. Each kind below narrows
/// the puzzles that count, and adds what it names to the description.
class BaseChallengeData {
public:
    virtual ~BaseChallengeData() = default;

    /// The arguments of the description, in the order the templates number them.
    virtual QStringList GetParameters(const GameNames& names) const;
    /// The template with its arguments. A count of one is left out, for the template's singular form says it.
    QString FormatDescription(QString baseString, const GameNames& names) const;
    /// Counts one solve, if it is of this kind, until the required count is reached.
    void OnNewPuzzleCompleted(GamePlayType type, PuzzleCategory category, PuzzleDifficulty difficulty,
                              Seconds time);

    /// 24 hours after its generation. One without a date never expires.
    bool IsChallengeExpired() const;
    void ClaimChallenge() { status = ChallengeStatus::Claimed; }

    virtual void Describe(Json::Fields& fields);
    virtual void Validate() const;

    int coinsReward = 0;
    int completedGames = 0;
    int requiredGames = 0;
    ChallengeStatus status = ChallengeStatus::InProgress;
    QString generationDate;

protected:
    virtual bool Counts(GamePlayType type, PuzzleCategory category, PuzzleDifficulty difficulty,
                        Seconds time) const;
};

/// Puzzles of one category, out of levels or endless play.
class PuzzleCategoryChallengeData : public BaseChallengeData {
public:
    QStringList GetParameters(const GameNames& names) const override;
    void Describe(Json::Fields& fields) override;

    PuzzleCategory puzzleCategory = PuzzleCategory::Sticks;

protected:
    bool Counts(GamePlayType type, PuzzleCategory category, PuzzleDifficulty difficulty,
                Seconds time) const override;
};

/// Puzzles of one category at one difficulty.
class DifficultyChallengeData : public PuzzleCategoryChallengeData {
public:
    QStringList GetParameters(const GameNames& names) const override;
    void Describe(Json::Fields& fields) override;

    PuzzleDifficulty difficulty = PuzzleDifficulty::Easy;

protected:
    bool Counts(GamePlayType type, PuzzleCategory category, PuzzleDifficulty puzzleDifficulty,
                Seconds time) const override;
};

/// Puzzles of one category, each solved within a number of minutes.
class TimeChallengeData : public PuzzleCategoryChallengeData {
public:
    /// Whole minutes, the nearest to the time; a half goes to the even one.
    static int MinutesOf(Seconds time);

    QStringList GetParameters(const GameNames& names) const override;
    void Describe(Json::Fields& fields) override;
    void Validate() const override;

    int currentMinutes = 0;

protected:
    bool Counts(GamePlayType type, PuzzleCategory category, PuzzleDifficulty difficulty,
                Seconds time) const override;
};

/// Puzzles of one play type, daily puzzles included.
class GamePlayChallengeData : public BaseChallengeData {
public:
    QStringList GetParameters(const GameNames& names) const override;
    void Describe(Json::Fields& fields) override;

    GamePlayType gamePlayType = GamePlayType::Level;

protected:
    bool Counts(GamePlayType type, PuzzleCategory category, PuzzleDifficulty difficulty,
                Seconds time) const override;
};

using ChallengePtr = std::shared_ptr<BaseChallengeData>;
using ChallengeKinds = RecordKinds<BaseChallengeData>;

template <>
struct Json::Codec<ChallengePtr> : ChallengeKinds {};
