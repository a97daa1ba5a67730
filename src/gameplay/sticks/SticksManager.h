#pragma once

#include "gameplay/BasePlayManager.h"
#include "gameplay/sticks/ISticksManager.h"
#include "gameplay/sticks/SticksContainer.h"

/// The matchstick mode: counts the moves, and judges the equation each time that a stick lands.
class SticksManager : public BasePlayManager<SticksPuzzleSo>, public ISticksManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SticksContainer* sticksContainer MEMBER sticksContainer REQUIRED)
    Q_PROPERTY(SticksRemainingMoves* remainingMovesDisplay MEMBER remainingMovesDisplay REQUIRED)

public:
    Q_INVOKABLE void ResetLevel();

    bool IsInputPaused() const override;
    bool CanMoveStick() const override;
    bool CanChangeMove() const override { return AcceptsInput() && !stickInMovement; }
    QList<StickSlot*> AvailableSlots() const override { return sticksContainer->AvailableSlots(); }
    void WiggleAnimation() override;
    void RegisterStick(bool isMoving) override { stickInMovement = isMoving; }

protected:
    void OnPuzzleLoaded(bool isResume) override;

private:
    void SetData();
    void EquationChanged();
    int MovesLeft() const;

    /// The equation as the last landing left it.
    QString judgedEquation;
    bool stickInMovement = false;
    bool canResetPage = true;
    SticksContainer* sticksContainer = nullptr;
    SticksRemainingMoves* remainingMovesDisplay = nullptr;
};
