#pragma once

#include "framework/puzzle/BasePuzzleGenerator.h"
#include "gameplay/interactive/InteractiveGenerator.h"

/// Supplies the endless and daily puzzles of the target mode, made to the designer's tuning.
class InteractivePuzzleGeneration : public BasePuzzleGenerator {
    Q_OBJECT
    QML_ELEMENT

public:
    PuzzleCategory Category() const override { return PuzzleCategory::InteractiveCalculation; }

    PuzzlePtr GeneratePuzzle(PuzzleDifficulty difficulty) const override {
        const auto config = InteractivePuzzleGenerationSo::ConfigByDifficulty(difficulty);
        return config ? InteractiveGenerator::Generate(*config) : nullptr;
    }
};
