#include "gameplay/numberssum/SelectionToggle.h"

void SelectionToggle::OnPointerClick(const Pointer&) {
    using enum NumbersSumCellDisplayStatus;
    if (!face->IsAnimating()) ChangeStatus(true, selectedStatus == Active ? Erased : Active);
}

void SelectionToggle::ChangeStatus(bool withAnimation, NumbersSumCellDisplayStatus status) {
    selectedStatus = status;
    face->AnimateStatusChange(status, withAnimation);
    Call::Run(statusChanged, status);
}
