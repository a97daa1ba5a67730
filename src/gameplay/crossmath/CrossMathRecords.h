#pragma once

#include "framework/save/Json.h"
#include "gameplay/crossmath/CrossMathUtils.h"

/// One number or sign of a puzzle: where it belongs, and where it is now.
class CrossMathCellData {
public:
    CrossMathCellData() = default;
    CrossMathCellData(int value, QPoint correctIndex, QPoint currentIndex, bool isInteractable)
        : correctIndex(correctIndex),
          currentIndex(currentIndex),
          value(value),
          isInteractable(isInteractable) {}

    /// Its position in the solution, which also names it.
    QPoint CorrectIndex() const { return correctIndex; }
    QPoint CurrentIndex() const { return currentIndex; }
    int Value() const { return value; }
    QString StringValue() const { return CrossMathUtils::ValueToString(value); }
    /// True for a tile that the player may move.
    bool IsInteractable() const { return isInteractable; }
    bool InPocket() const { return currentIndex == CrossMathUtils::InPocketPosition; }

    void UpdatePosition(QPoint position) { currentIndex = position; }
    /// Fixes the cell where it belongs.
    void UpdateHintUsedPosition() {
        isInteractable = false;
        currentIndex = correctIndex;
    }

    void Describe(Json::Fields& fields) {
        fields("CorrectIndex", correctIndex);
        fields("CurrentIndex", currentIndex);
        fields("Value", value);
        fields("IsInteractable", isInteractable);
    }

private:
    QPoint correctIndex;
    QPoint currentIndex;
    int value = 0;
    bool isInteractable = false;
};

/// A cell is shared by its puzzle and the tile that shows it, so the parked puzzle follows every move.
using CrossMathCellPtr = std::shared_ptr<CrossMathCellData>;

/// One placement, which can be undone.
struct CrossMathHistoryMove {
    void Describe(Json::Fields& fields) { fields("CorrectCellPosition", correctCellPosition); }

    QPoint correctCellPosition;
};

/// The positions of one equation, in reading order.
struct CrossMathLineEquation {
    bool Contains(QPoint position) const { return cellsEquation.contains(position); }
    void Describe(Json::Fields& fields) { fields("CellsEquation", cellsEquation); }
    bool operator==(const CrossMathLineEquation&) const = default;

    QList<QPoint> cellsEquation;
};
