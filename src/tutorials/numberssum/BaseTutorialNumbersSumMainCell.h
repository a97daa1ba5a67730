#pragma once

#include "gameplay/numberssum/NumbersSumMainCell.h"

/// A target of the NumbersSum tutorial's board, which turns correct when the template says that its line is
/// done.
class BaseTutorialNumbersSumMainCell : public NumbersSumMainCell {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnTutorialPartCompleted() { UpdateState(NumbersSumMainCellState::Correct); }
};
