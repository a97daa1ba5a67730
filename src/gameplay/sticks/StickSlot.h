#pragma once

#include <QColor>
#include <QQmlComponent>

#include "engine/Node.h"

/// A place where one stick can stand.
class StickSlot : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool slotHorizontal MEMBER slotHorizontal NOTIFY DirectionChanged)
    Q_PROPERTY(bool slotLocked MEMBER slotLocked)
    Q_PROPERTY(QColor unselectedColor MEMBER unselectedColor)
    Q_PROPERTY(QQuickItem* slotImage MEMBER slotImage NOTIFY SlotImageChanged REQUIRED)

public:
    /// Runs once. An occupied slot makes its stick from the template.
    void Initialise(bool isOccupied, Action valueChangedCallback, QQmlComponent* stickTemplate);
    void UpdateOccupation(bool isOccupied);
    /// Lights the slot up while a dragged stick would land in it.
    void UpdatePreviewColor(bool isOverlay);

    /// A stick that is only held still counts as standing where it was picked up.
    bool IsOccupied() const { return isCurrentlyOccupied; }
    bool IsSlotAvailable() const { return !isCurrentlyOccupied && !slotLocked; }
    bool IsSlotWithNewStick() const { return isCurrentlyOccupied && !isInitiallyOccupied; }
    bool IsSlotHorizontal() const { return slotHorizontal; }

signals:
    void DirectionChanged();
    void SlotImageChanged();

private:
    bool isInitiallyOccupied = false;
    bool isCurrentlyOccupied = false;
    bool slotHorizontal = false;
    bool slotLocked = false;
    Action onValueChanged;
    QColor unselectedColor{91, 91, 91};
    QQuickItem* slotImage = nullptr;
};
