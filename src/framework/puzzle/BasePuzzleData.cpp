/*
 * Copies, compares and describes the four fields that puzzle records of all kinds share. A field
 * added here has to go into each of these methods, or it would be lost in a save or missed in a
 * comparison.
 */
#include "framework/puzzle/BasePuzzleData.h"

void BasePuzzleData::UpdateAsset(const BasePuzzleData& newAssetInstance) {
    InitBaseData(newAssetInstance.puzzleCategory, newAssetInstance.puzzleDifficulty,
                 newAssetInstance.uniqueIdentifier, newAssetInstance.author);
}

// The null test must come first, since typeid needs an object to look at. Records of different
// kinds differ even when all four fields agree.
bool BasePuzzleData::IsDataDifferent(const BasePuzzleData* other) const {
    return !other || typeid(*other) != typeid(*this) || puzzleCategory != other->puzzleCategory ||
           puzzleDifficulty != other->puzzleDifficulty || author != other->author ||
           uniqueIdentifier != other->uniqueIdentifier;
}

// These names are the keys of the saved form; GameManager also merges its parked endless puzzles
// by the first two.
void BasePuzzleData::Describe(Json::Fields& fields) {
    fields("puzzleCategory", puzzleCategory);
    fields("puzzleDifficulty", puzzleDifficulty);
    fields("author", author);
    fields("uniqueIdentifier", uniqueIdentifier);
}

void BasePuzzleData::InitBaseData(PuzzleCategory category, PuzzleDifficulty difficulty, QString id,
                                  QString authorName) {
    puzzleCategory = category;
    puzzleDifficulty = difficulty;
    uniqueIdentifier = std::move(id);
    author = std::move(authorName);
}
