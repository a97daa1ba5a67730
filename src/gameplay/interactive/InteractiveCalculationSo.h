#pragma once

#include "framework/puzzle/PuzzleTraits.h"

/// One move: the first tile flew onto the second, which took the result.
struct InteractiveHistoryMove {
    int firstHexagonIndex = 0;
    int secondHexagonIndex = 0;
    qint64 secondHexagonInitialValue = 0;
    qint64 secondHexagonUpdatedValue = 0;

    void Describe(Json::Fields& fields);
};

/// A puzzle of six numbers and a target, with the moves that have been played on it.
class InteractiveCalculationSo : public WithSolution<WithHint<WithTime<BasePuzzleData>>> {
public:
    static std::shared_ptr<InteractiveCalculationSo> CreateInstance(
        PuzzleDifficulty difficulty, QString id, QString targetNumber, QList<int> numericalEntries,
        QStringList hintExplained, QStringList solutionExplained, QString author = {});

    const QString& TargetNumber() const { return targetNumber; }
    const QList<int>& NumericalEntries() const { return numericalEntries; }
    /// Oldest first. The board plays on this very list, so the record is always the current position.
    QList<InteractiveHistoryMove>& HistoryMoves() { return historyMoves; }

    bool IsInputASolution(const QString& userInput) const { return userInput.trimmed() == targetNumber; }
    bool HasLastMoveHitTarget() const;

    void UpdateAsset(const BasePuzzleData& newAssetInstance) override;
    bool IsDataDifferent(const BasePuzzleData* other) const override;
    void Describe(Json::Fields& fields) override;
    void Validate() const override;

private:
    void ValidateMoves() const;

    QString targetNumber;
    QList<int> numericalEntries;
    QList<InteractiveHistoryMove> historyMoves;
};
