/*
 * Turns a tap into a selection and shows where a dragged tile would land. The tap only raises the
 * slot's position on a static event. The active slots all hear it, so the tapped one toggles while
 * the others clear themselves. Initialise has to run first, because taps and the occupant lookup
 * go through the manager it stores.
 */
#include "gameplay/crossmath/CrossMathCellContainer.h"

#include "engine/Graphic.h"
#include "framework/player/ThemeColor.h"
#include "framework/services/AudioManager.h"
#include "gameplay/crossmath/CrossMathBoard.h"
#include "gameplay/crossmath/PinchZoomDragInsideRect.h"

void CrossMathCellContainer::Initialise(QPoint position, double cellSize, QPointF center,
                                        ICrossMathManager& newManager) {
    manager = &newManager;
    currentPosition = position;
    // Read before any preview tint, as this is the colour that the slot goes back to.
    defaultColor = Graphic::ColorOf(mainImage);
    setSize({cellSize, cellSize});
    SetAnchoredPosition(center);
}

CrossMathCell* CrossMathCellContainer::Occupant() const { return manager->Board().CellAt(currentPosition); }

void CrossMathCellContainer::UpdatePreviewColor(bool isOverlapping) {
    Graphic::SetColor(mainImage, isOverlapping ? ThemeColor::MainColor() : defaultColor);
}

void CrossMathCellContainer::OnActivated() {
    ListenWhileActive(OnCellContainerSelected, this, &CrossMathCellContainer::OnNewCellContainerSelected);
}

void CrossMathCellContainer::OnPointerClick(const Pointer& pointer) {
    // A finger that moves the zoomed board takes the slot along, and so ends on it without meaning a tap.
    const bool hasMovedBoard = manager->Board().BoardCellScale() > 1 &&
                               PinchZoomDragInsideRect::IsPan(pointer.position - pointer.pressPosition);
    if (hasMovedBoard || !manager->CanPerformInteractions()) return;
    GiveTouchFeedback();
    OnCellContainerSelected.Raise(currentPosition);
}

void CrossMathCellContainer::OnNewCellContainerSelected(QPoint position) {
    // A second tap on the selected slot fails the middle test and so clears it.
    SetSelected(position == currentPosition && !isSelected && !IsOccupied());
}

void CrossMathCellContainer::SetSelected(bool selected) {
    isSelected = selected;
    outline->setVisible(selected);
}
