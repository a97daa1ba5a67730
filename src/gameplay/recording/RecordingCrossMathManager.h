#pragma once

#include "gameplay/crossmath/CrossMathBoard.h"
#include "gameplay/crossmath/CrossMathPocket.h"
#include "gameplay/recording/RecordingPlayManager.h"

/// CrossMath for a clip: every tile that lands moves the score, and a full board wins. Hints are free.
class RecordingCrossMathManager : public RecordingBasePlayManager<CrossMathPuzzleSo>,
                                  public ICrossMathManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CrossMathBoard* board MEMBER board REQUIRED)
    Q_PROPERTY(CrossMathPocket* pocket MEMBER pocket REQUIRED)

public:
    /// A full board is played no more: a tile taken off and put back would win it twice.
    bool CanPerformInteractions() const override { return canPerformOperation && !isWon; }
    CrossMathBoard& Board() const override { return *board; }
    CrossMathPocket& Pocket() const override { return *pocket; }
    void DisableInteractions() override { canPerformOperation = false; }
    void EnableInteractions() override { canPerformOperation = true; }

    Q_INVOKABLE void HintButtonPressed();
    Q_INVOKABLE void UndoHistoryMovePressed() { board->UndoHistoryMove(); }

protected:
    void OnActivated() override;
    void ShowPuzzle() override;

private:
    void CellAddedToBoard(CrossMathCellState state);

    bool canPerformOperation = false;
    bool isWon = false;
    CrossMathBoard* board = nullptr;
    CrossMathPocket* pocket = nullptr;
};
