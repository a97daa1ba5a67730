#pragma once

#include "engine/Pointer.h"
#include "gameplay/crossmath/CrossMathInterfaces.h"

class CrossMathCell;

/// One slot of the board. While empty it takes a dropped tile, or can be selected for the next tapped one.
class CrossMathCellContainer : public PointerBlocker, public ICrossMathOverlap {
    Q_OBJECT
    QML_ELEMENT
    /// The frame of the selected slot.
    Q_PROPERTY(QQuickItem* outline MEMBER outline REQUIRED)
    Q_PROPERTY(QQuickItem* mainImage MEMBER mainImage REQUIRED)

public:
    static inline Event<QPoint> OnCellContainerSelected;

    void Initialise(QPoint position, double cellSize, QPointF center, ICrossMathManager& newManager);

    /// The cell that rests in the slot, or none.
    CrossMathCell* Occupant() const;
    bool IsOccupied() const { return Occupant() != nullptr; }
    bool IsSelected() const { return isSelected; }
    void DisableSelection() { SetSelected(false); }

    const QQuickItem* Rect() const override { return this; }
    QPoint CurrentPosition() const override { return currentPosition; }
    void UpdatePreviewColor(bool isOverlapping) override;

protected:
    void OnActivated() override;

private:
    void OnPointerClick(const Pointer& pointer) override;
    void OnNewCellContainerSelected(QPoint position);
    void SetSelected(bool selected);

    bool isSelected = false;
    QQuickItem* outline = nullptr;
    QQuickItem* mainImage = nullptr;
    QPoint currentPosition;
    QColor defaultColor;
    ICrossMathManager* manager = nullptr;
};
