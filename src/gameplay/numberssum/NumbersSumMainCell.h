#pragma once

#include "engine/Node.h"
#include "gameplay/numberssum/NumbersSumRules.h"

/// The target of a column or a row, and how its line stands. Its face binds to the two.
class NumbersSumMainCell : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number MEMBER number NOTIFY NumberChanged REQUIRED)
    Q_PROPERTY(NumbersSumMainCellState cellState READ State NOTIFY CellStateChanged)

public:
    NumbersSumMainCellState State() const { return cellState; }

    void UpdateState(NumbersSumMainCellState newState) {
        if (std::exchange(cellState, newState) != newState) emit CellStateChanged();
    }

signals:
    void NumberChanged();
    void CellStateChanged();

private:
    int number = 0;
    NumbersSumMainCellState cellState = NumbersSumMainCellState::Default;
};
