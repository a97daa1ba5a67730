/*
 * Connects the CrossMath generator to the scene by passing each requested difficulty on with one
 * set of designed values, which is built with the object.
 */
#pragma once

#include "framework/puzzle/BasePuzzleGenerator.h"
#include "gameplay/crossmath/CrossMathGenerator.h"

/// The scene's source of CrossMath puzzles.
class CrossMathGeneration : public BasePuzzleGenerator {
    Q_OBJECT
    QML_ELEMENT

public:
    PuzzleCategory Category() const override { return PuzzleCategory::CrossMath; }
    PuzzlePtr GeneratePuzzle(PuzzleDifficulty difficulty) const override {
        return CrossMathGenerator::GeneratePuzzle(configData, difficulty);
    }

private:
    CrossMathGenerationSo configData = CrossMathGenerationSo::Designed();
};
