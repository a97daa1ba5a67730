#pragma once

#include "framework/puzzle/BasePuzzleData.h"

/// The authored levels: for each level category, one array of records in assets/levels.
namespace LevelAssets {

/// 0 for a category without levels.
int Count(PuzzleCategory category);

/// Reads a level into a record of its kind. An error names the level by its key, such as 4_Calculation.
void Read(int index, PuzzleCategory category, BasePuzzleData& record);

template <class T>
std::shared_ptr<T> Load(int index, PuzzleCategory category) {
    auto record = std::make_shared<T>();
    Read(index, category, *record);
    return record;
}

} // namespace LevelAssets
