/*
 * Index changes are checked in one place, then announced to QML and to `onSelectionChanged`.
 */
#include "shell/widgets/SnapCarousel.h"

#include "engine/Guard.h"

void SnapCarousel::SetCurrentIndex(int index) {
    if (index == currentIndex || index < 0 || index >= count) return;
    currentIndex = index;
    emit CurrentIndexChanged();
    Guard::Run([this] { onSelectionChanged.Raise(currentIndex); });
}

void SnapCarousel::JumpTo(int index) {
    SetCurrentIndex(index);
    // Emitted even if the index was refused or is already current.
    emit jumped();
}
