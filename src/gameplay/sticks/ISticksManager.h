#pragma once

#include <QList>

class StickSlot;

/// All that a stick sees of whoever runs its board. The stick finds it among the items above it.
class ISticksManager {
public:
    /// Whether presses are dropped for now, as while a page or popup moves: no stick moves, and none refuses.
    virtual bool IsInputPaused() const = 0;
    /// Whether a new move may begin.
    virtual bool CanMoveStick() const = 0;
    /// Whether a stick that already counts as a move may be moved on or back, which the move limit allows.
    virtual bool CanChangeMove() const = 0;
    virtual QList<StickSlot*> AvailableSlots() const = 0;
    /// Shows the player why a stick refuses to move.
    virtual void WiggleAnimation() = 0;
    /// A stick was picked up, or has landed.
    virtual void RegisterStick(bool stickInMovement) = 0;

protected:
    ~ISticksManager() = default;
};
