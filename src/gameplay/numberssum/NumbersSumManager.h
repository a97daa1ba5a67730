#pragma once

#include "gameplay/BasePlayManager.h"
#include "gameplay/numberssum/NumbersSumBoard.h"
#include "gameplay/numberssum/SelectionToggle.h"

/// The mode in which digits are kept or erased until every column and row adds up to its target.
class NumbersSumManager : public BasePlayManager<NumbersSumPuzzleSo>, public INumbersSumManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NumbersSumBoard* board MEMBER board REQUIRED)
    Q_PROPERTY(SelectionToggle* selectionToggle MEMBER selectionToggle REQUIRED)

public:
    bool CanInteract() const override { return AcceptsInput(); }
    NumbersSumCellDisplayStatus CurrentSelection() const override { return board->CurrentSelection(); }

    /// Sells the right status of one digit, or offers more coins when the wallet cannot pay.
    Q_INVOKABLE void HintButtonPressed();

protected:
    void OnActivated() override;
    void DisplayData(bool isResume) override;

private:
    void OnBoardUpdated();

    NumbersSumBoard* board = nullptr;
    SelectionToggle* selectionToggle = nullptr;
};
