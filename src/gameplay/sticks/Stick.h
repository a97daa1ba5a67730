#pragma once

#include "engine/Pointer.h"
#include "gameplay/sticks/ISticksManager.h"
#include "gameplay/sticks/StickSlot.h"

/// A match, which the player picks up and drops on a free slot. Unturned, it stands with its head up.
class Stick : public Node, public PressHandler, public DragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor headColor MEMBER headColor REQUIRED)
    Q_PROPERTY(QColor headColorLocked MEMBER headColorLocked REQUIRED)
    Q_PROPERTY(QColor mainBodyColorLocked MEMBER mainBodyColorLocked REQUIRED)
    Q_PROPERTY(QColor secondaryBodyColorLocked MEMBER secondaryBodyColorLocked REQUIRED)
    Q_PROPERTY(QQuickItem* head MEMBER head REQUIRED)
    Q_PROPERTY(QQuickItem* body MEMBER body REQUIRED)
    Q_PROPERTY(QQuickItem* secondaryBody MEMBER secondaryBody REQUIRED)

public:
    void Initialise(bool stickLocked, StickSlot* initialParent);

    /// Sticks are touched in areas much wider than they look. Where two overlap, the nearer stick is meant.
    bool contains(const QPointF& point) const override;

protected:
    void OnDeactivated() override;

private:
    enum class State { Resting, Held, Flying, Locked };

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { Drop(); }
    void OnPressCancelled() override;
    bool OnBeginDrag(const Pointer&) override { return state == State::Held; }
    void OnDrag(const Pointer& pointer) override;

    void PickUp();
    void Refuse();
    void HoverOver(StickSlot* slot);
    void Drop();
    void Land();
    void LeaveSlot(State newState);
    void EnterSlot();

    ISticksManager& Manager() const;
    double AngleInSlot() const;
    double DistanceFromAxis(QPointF point) const { return std::abs(point.x() - width() / 2); }

    State state = State::Resting;
    StickSlot* slotParent = nullptr;
    StickSlot* intersectionSlot = nullptr;
    QColor headColor;
    QColor headColorLocked;
    QColor mainBodyColorLocked;
    QColor secondaryBodyColorLocked;
    QQuickItem* head = nullptr;
    QQuickItem* body = nullptr;
    QQuickItem* secondaryBody = nullptr;
};
