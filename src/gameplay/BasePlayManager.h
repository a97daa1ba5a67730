#pragma once

#include "gameplay/PlayManager.h"
#include "gameplay/PlayUtils.h"

/// Base of the manager of a mode whose puzzles are records of kind `T`.
template <std::derived_from<BasePuzzleData> T>
class BasePlayManager : public PlayManager {
protected:
    /// None before the first load. It stays while the play page is closed.
    std::shared_ptr<T> PuzzleData() const { return std::static_pointer_cast<T>(HeldPuzzle()); }

private:
    PuzzlePtr FetchNewPuzzle() const final { return PlayUtils::LoadNewPuzzle<T>(); }
    bool IsOwnKind(const PuzzlePtr& puzzle) const final { return dynamic_cast<T*>(puzzle.get()) != nullptr; }
};
