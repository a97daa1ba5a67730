/*
 * Keeps the selected and pressed states of a piece, and announces changes to its look.
 */
#include "gameplay/interactive/InteractivePiece.h"

void InteractivePiece::SetSelected(bool selected) {
    isSelected = selected;
    emit LookChanged();
}

void InteractivePiece::SetPressed(bool pressed) {
    // A release without a press stops here, so it leaves the scale of a running pulse alone.
    if (std::exchange(isPressed, pressed) == pressed) return;
    imageRect->setScale(pressed ? pressedScale : 1);
    emit LookChanged();
}
