/*
 * Shows one cell of the record and turns presses on it into moves. The state set by the board
 * decides frame, fill and colour. A press either sends a pocket tile straight to the selected slot
 * or creates a drag object, which then receives the movement and is dropped or cancelled at the
 * end. Without that object the later pointer events do nothing.
 */
#include "gameplay/crossmath/CrossMathCell.h"

#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/player/ThemeColor.h"
#include "framework/services/AudioManager.h"
#include "framework/utility/ColorExtensions.h"
#include "gameplay/crossmath/CrossMathBoard.h"
#include "gameplay/crossmath/CrossMathPocket.h"

using enum CrossMathCellState;

namespace {

constexpr float AlphaFillImage = 0.25F;

// The text is a copy, so the record keeps its plain signs.
QString Typeset(QString text) { return text.replace('x', u'×').replace('-', u'−'); }

} // namespace

void CrossMathCell::Initialise(CrossMathCellPtr data, double side, ICrossMathManager& newManager) {
    cellData = std::move(data);
    manager = &newManager;
    setSize({side, side});
    Graphic::SetText(cellValue, Typeset(cellData->StringValue()));
    UpdateCellStatus(Default);
}

void CrossMathCell::UpdateCellStatus(CrossMathCellState newState) {
    cellState = newState;
    const bool isFramed = cellData->IsInteractable() && cellState != Default;
    outlineImage->setVisible(isFramed);
    // A fixed tile is filled only in a correct equation and never framed. A movable one in the
    // Undefined state has a frame without a fill.
    fillImage->setVisible(cellState == InCorrectEquation || (isFramed && cellState != Undefined));

    Graphic::SetColor(outlineImage, SelectedColor());
    Graphic::SetColor(fillImage, SelectedColor());
    // The alpha is set after the colour, which would otherwise replace it.
    ColorExtensions::SetAlpha(fillImage, AlphaFillImage);
    emit StateChanged();
}

void CrossMathCell::Fly(QPointF position, double side, double finalScale, Seconds duration, Action then) {
    Tweens::Kill(this);
    Tweens::Scale(this, finalScale, duration, FlightEase);
    Tweens::Resize(this, {side, side}, duration, FlightEase);
    Tweens::Move(this, position, duration, FlightEase).OnComplete(std::move(then));
}

void CrossMathCell::UpdatePreviewColor(bool isOverlapping) {
    Graphic::SetColor(outlineImage, isOverlapping ? QColor(Qt::white) : SelectedColor());
}

void CrossMathCell::OnDeactivated() {
    drag.reset();
    Tweens::Kill(this);
}

// The property may be read before Initialise has supplied a record, hence the null check.
bool CrossMathCell::IsLoose() const { return cellState == Undefined || (cellData && cellData->InPocket()); }

QColor CrossMathCell::SelectedColor() const {
    return cellState == InWrongEquation ? wrongColor : ThemeColor::MainColor();
}

void CrossMathCell::OnPointerDown(const Pointer&) {
    if (!cellData->IsInteractable() || !manager->CanPerformInteractions()) return;
    GiveTouchFeedback();

    CrossMathCellContainer* selectedSlot = manager->Board().SelectedCellContainer();
    if (cellData->InPocket() && selectedSlot) {
        manager->Pocket().MoveCellToBoard(*this, *selectedSlot);
    } else {
        drag = std::make_unique<CrossMathDrag>(*this, *manager);
    }
}

void CrossMathCell::OnDrag(const Pointer& pointer) {
    if (drag) drag->Follow(pointer.position);
}

void CrossMathCell::OnPointerUp(const Pointer&) {
    // The member is emptied before the drop runs, so one drag cannot end twice.
    if (drag) std::exchange(drag, nullptr)->Drop();
}

void CrossMathCell::OnPressCancelled() {
    if (drag) std::exchange(drag, nullptr)->Cancel();
}
