#pragma once

#include "framework/puzzle/GameEnums.h"
#include "framework/save/RecordKinds.h"

/// The record of one puzzle of any mode. Its described fields are all of its state, and its save format.
class BasePuzzleData {
public:
    virtual ~BasePuzzleData() = default;

    PuzzleCategory Category() const { return puzzleCategory; }
    PuzzleDifficulty Difficulty() const { return puzzleDifficulty; }
    const QString& Author() const { return author; }

    /// Runs once on a level that was just loaded, to read what the player has unlocked of it.
    virtual void LoadAssetData() {}

    /// Takes over the authored content of another record, but nothing of the player's progress.
    virtual void UpdateAsset(const BasePuzzleData& newAssetInstance);

    /// Compares kind and content, but nothing of the player's progress.
    virtual bool IsDataDifferent(const BasePuzzleData* other) const;

    virtual void Describe(Json::Fields& fields);

    /// The kind's own rules, which a record must keep before it is let into the game.
    virtual void Validate() const {}

protected:
    void InitBaseData(PuzzleCategory category, PuzzleDifficulty difficulty, QString id, QString authorName);
    const QString& UniqueIdentifier() const { return uniqueIdentifier; }

private:
    PuzzleCategory puzzleCategory = PuzzleCategory::Sticks;
    PuzzleDifficulty puzzleDifficulty = PuzzleDifficulty::Easy;
    QString author;
    QString uniqueIdentifier;
};

using PuzzlePtr = std::shared_ptr<BasePuzzleData>;
using PuzzleKinds = RecordKinds<BasePuzzleData>;

template <>
struct Json::Codec<PuzzlePtr> : PuzzleKinds {};
