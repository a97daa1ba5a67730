/*
 * Ties the scene's board, pocket and zoom together and is the one interface through which they
 * reach each other and the input lock. The three items are set from QML as required properties,
 * and must be there before Board or Pocket is called, as both dereference them unchecked.
 */
#pragma once

#include "gameplay/BasePlayManager.h"
#include "gameplay/crossmath/CrossMathBoard.h"
#include "gameplay/crossmath/CrossMathPocket.h"
#include "gameplay/crossmath/PinchZoomDragInsideRect.h"

/// Runs CrossMath: it shows the puzzle on board and pocket, sells hints, and sees when it is solved.
class CrossMathManager : public BasePlayManager<CrossMathPuzzleSo>, public ICrossMathManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CrossMathBoard* board MEMBER board REQUIRED)
    Q_PROPERTY(CrossMathPocket* pocket MEMBER pocket REQUIRED)
    Q_PROPERTY(PinchZoomDragInsideRect* zoomMask MEMBER zoomMask REQUIRED)

public:
    bool CanPerformInteractions() const override { return canPerformOperation && AcceptsInput(); }
    CrossMathBoard& Board() const override { return *board; }
    CrossMathPocket& Pocket() const override { return *pocket; }
    void DisableInteractions() override { canPerformOperation = false; }
    void EnableInteractions() override { canPerformOperation = true; }

    Q_INVOKABLE void HintButtonPressed();
    Q_INVOKABLE void UndoHistoryMovePressed() { board->UndoHistoryMove(); }

protected:
    void OnActivated() override;
    void DisplayData(bool isResume) override;

private:
    void CompleteIfSolved();

    // A plain flag and not a count: a single EnableInteractions opens input however many locks
    // were taken, so locks must not overlap. It starts false, and DisplayData sets it.
    bool canPerformOperation = false;
    CrossMathBoard* board = nullptr;
    CrossMathPocket* pocket = nullptr;
    PinchZoomDragInsideRect* zoomMask = nullptr;
};
