#pragma once

#include "engine/Node.h"
#include "framework/puzzle/BasePuzzleData.h"

/// Makes the endless and daily puzzles of one category. In the scene it stands inside the `GameManager`.
class BasePuzzleGenerator : public Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual PuzzleCategory Category() const = 0;

    /// A new record of the kind that the category's mode plays, or none.
    virtual PuzzlePtr GeneratePuzzle(PuzzleDifficulty difficulty) const = 0;
};
