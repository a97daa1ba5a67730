/*
 * Turns a press or a hint into a change of the shared cell data, redraws the digit and then tells
 * listeners its position. The data is written before the redraw, which reads the status from it.
 * `Initialise` has to run first, because the other methods use the data and the manager without a
 * null check.
 */
#include "gameplay/numberssum/NumbersSumActiveCell.h"

#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/services/AudioManager.h"

namespace {

constexpr Seconds MarkDuration = 0.3;
constexpr Ease MarkEase = Ease::InOutCubic;

} // namespace

void NumbersSumActiveCell::Initialise(NumbersSumCellPtr data, const INumbersSumManager& owner) {
    cellData = std::move(data);
    manager = &owner;
    Graphic::SetNumber(face, cellData->number);
    UpdateSelection(false);
}

void NumbersSumActiveCell::HintUsed() {
    cellData->HintUsed();
    UpdateSelection(true);
    OnCellDisplayUpdated.Raise(cellData->position);
}

void NumbersSumActiveCell::OnPointerDown(const Pointer&) {
    if (isAnimating || cellData->isLocked || !manager->CanInteract()) return;
    // Pressing with the tool that the digit already shows changes nothing, so there is no feedback
    // and no event.
    if (manager->CurrentSelection() == cellData->currentDisplayStatus) return;

    cellData->UpdateDisplayStatus(manager->CurrentSelection());
    GiveTouchFeedback();
    UpdateSelection(true);
    OnCellDisplayUpdated.Raise(cellData->position);
}

void NumbersSumActiveCell::UpdateSelection(bool withAnimation) {
    // The status becomes two amounts: undecided is 0 and 0, kept is 1 and 0, erased is 0 and 1. A
    // digit that goes from kept to erased thus fades one mark out while the other comes in.
    const double kept = cellData->currentDisplayStatus == NumbersSumCellDisplayStatus::Active ? 1 : 0;
    const double erased = cellData->currentDisplayStatus == NumbersSumCellDisplayStatus::Erased ? 1 : 0;
    face->setProperty("locked", cellData->isLocked);

    // A hint can overrule a mark that is still being drawn.
    Tweens::Kill(face);
    // Set on both paths, so that reusing the cell for another puzzle also ends the press block of
    // an animation cut short.
    isAnimating = withAnimation;
    if (withAnimation) {
        Tweens::Property(face, "kept", kept, MarkDuration, MarkEase);
        Tweens::Property(face, "erased", erased, MarkDuration, MarkEase).OnComplete([this] {
            isAnimating = false;
        });
    } else {
        face->setProperty("kept", kept);
        face->setProperty("erased", erased);
    }
}
