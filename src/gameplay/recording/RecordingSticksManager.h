/*
 * Joins two roles: the page hands it puzzles as a recording mode, and the sticks on its board ask
 * it, as their manager, whether they may move. The answers come from the held puzzle, the move
 * count and two flags, which the move and judging steps keep up to date.
 */
#pragma once

#include "gameplay/recording/RecordingPlayManager.h"
#include "gameplay/sticks/ISticksManager.h"
#include "gameplay/sticks/SticksContainer.h"

/// Matchsticks for a clip. Sticks that spell no symbol stage a loss with the fail overlay; a true equation
/// wins. The board can be laid out afresh once.
class RecordingSticksManager : public RecordingBasePlayManager<SticksPuzzleSo>, public ISticksManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SticksContainer* sticksContainer MEMBER sticksContainer REQUIRED)
    Q_PROPERTY(SticksRemainingMoves* sticksRemainingMoves MEMBER sticksRemainingMoves REQUIRED)
    Q_PROPERTY(QQuickItem* failPuzzleCanvas MEMBER failPuzzleCanvas REQUIRED)

public:
    Q_INVOKABLE void ResetLevel();
    void TriggerWiggleEffect() { sticksRemainingMoves->WiggleEffect(); }
    // Needs a held puzzle. With a limit of 1 it turns true once one stick stands in a new slot.
    bool MaximumMovesExceeded() const { return currentSticksMoved >= PuzzleData()->MaxMoves(); }

    bool IsInputPaused() const override { return false; }
    // `CanChangeMove` comes first because it checks that there is a puzzle, which the limit test
    // then reads.
    bool CanMoveStick() const override { return CanChangeMove() && !MaximumMovesExceeded(); }
    // Leaves the limit out, so that a stick already moved can still go elsewhere or back when no
    // moves are left.
    bool CanChangeMove() const override { return PuzzleData() && !isSolved && !stickInMovement; }
    QList<StickSlot*> AvailableSlots() const override { return sticksContainer->AvailableSlots(); }
    void WiggleAnimation() override { TriggerWiggleEffect(); }
    // Call it with false before the slot reports its new stick, or `EquationChanged` ignores that
    // landing.
    void RegisterStick(bool isMoving) override { stickInMovement = isMoving; }

protected:
    void ShowPuzzle() override;

private:
    void LayOut();
    void EquationChanged();
    bool IsSolution(const QString& equation) const;
    void ShowFailOverlay();

    QString currentEquation;
    // Sticks in new slots at the last judged landing, not the number of drags: moving the same
    // stick twice counts once.
    int currentSticksMoved = 0;
    bool canResetPage = true;
    bool isSolved = false;
    // True from pick-up to landing, which keeps a second stick from being picked up meanwhile.
    bool stickInMovement = false;
    SticksContainer* sticksContainer = nullptr;
    SticksRemainingMoves* sticksRemainingMoves = nullptr;
    QQuickItem* failPuzzleCanvas = nullptr;
};
