/*
 * Holds the chosen tool and passes each change to the face and to `statusChanged` from one method,
 * which keeps the two in step.
 */
#include "gameplay/numberssum/SelectionToggle.h"

void SelectionToggle::Initialise(const INumbersSumManager& owner) {
    manager = &owner;
    // Going through `ChangeStatus` tells the listener of the reset too, not just the face.
    ChangeStatus(false, NumbersSumCellDisplayStatus::Active);
}

void SelectionToggle::OnPointerClick(const Pointer&) {
    using enum NumbersSumCellDisplayStatus;
    if (face->IsAnimating() || !manager || !manager->CanInteract()) return;
    ChangeStatus(true, selectedStatus == Active ? Erased : Active);
}

void SelectionToggle::ChangeStatus(bool withAnimation, NumbersSumCellDisplayStatus status) {
    selectedStatus = status;
    face->AnimateStatusChange(status, withAnimation);
    Call::Run(statusChanged, status);
}
