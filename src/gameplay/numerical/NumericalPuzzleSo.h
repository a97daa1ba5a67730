#pragma once

#include "framework/puzzle/PuzzleTraits.h"

/// The layout of a puzzle's picture.
SCENE_ENUM(PuzzleTemplate, Octagon, Hexagon, Circle, FourLinesIntersection, OneRowHorizontalEquation,
           TwoRowsHorizontalEquations, ThreeRowsHorizontalEquations, FourRowsHorizontalEquations,
           ThreeTriangles, ThreeTrianglesNumbersInside, ThreeSquares, ThreeSquaresNumbersInside,
           ThreeRowsThreeColumns, FourRowsFourColumns, FourRowsThreeColumns, FourRowsThreeColumnsMiddleArrow);

/// A level that is a picture of numbers, one of which is to be found.
class NumericalPuzzleSo : public WithSolution<WithHint<BasePuzzleData>> {
public:
    static std::shared_ptr<NumericalPuzzleSo> CreateInstance(PuzzleCategory category,
                                                             PuzzleDifficulty difficulty, QString id,
                                                             PuzzleTemplate layout, QStringList entries,
                                                             QStringList hintExplained,
                                                             QStringList solutionExplained,
                                                             QStringList answers, QString author);

    PuzzleTemplate Template() const { return puzzleTemplate; }
    /// The texts of the picture's slots, in slot order. "?" is the value to find and "/" divides.
    const QStringList& NumericalEntries() const { return numericalEntries; }
    const QStringList& PossibleSolutions() const { return possibleSolutions; }

    /// Letter case does not count, but spaces do.
    bool IsInputASolution(const QString& input) const;

    void UpdateAsset(const BasePuzzleData& newAssetInstance) override;
    bool IsDataDifferent(const BasePuzzleData* other) const override;
    void Describe(Json::Fields& fields) override;
    void Validate() const override;

private:
    PuzzleTemplate puzzleTemplate = PuzzleTemplate::Octagon;
    QStringList numericalEntries;
    QStringList possibleSolutions;
};
