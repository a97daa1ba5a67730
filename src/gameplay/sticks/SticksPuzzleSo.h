#pragma once

#include "framework/puzzle/PuzzleTraits.h"

/// A matchstick level: a false equation, and how many sticks may be moved to make it true.
class SticksPuzzleSo : public WithSolution<BasePuzzleData> {
public:
    static std::shared_ptr<SticksPuzzleSo> CreateInstance(PuzzleDifficulty difficulty, QString id,
                                                          int maxMoves, QString sticksEquation,
                                                          QStringList solutionExplained,
                                                          QStringList possibleSolutions, QString author);

    int MaxMoves() const { return maxMoves; }
    const QString& SticksEquation() const { return sticksEquation; }
    /// Equations that count as solved, whether or not they are true.
    const QStringList& PossibleSolutions() const { return possibleSolutions; }
    bool IsInputASolution(const QString& input) const;

    void UpdateAsset(const BasePuzzleData& newAssetInstance) override;
    bool IsDataDifferent(const BasePuzzleData* other) const override;
    void Describe(Json::Fields& fields) override;
    void Validate() const override;

private:
    int maxMoves = 0;
    QString sticksEquation;
    QStringList possibleSolutions;
};
