/*
 * Turns a page number or a scroll position into the index of the current dot.
 */
#include "shell/widgets/ScrollDots.h"

void ScrollDots::Initialise(int elementsCount, int startingIndex) {
    count = elementsCount;
    emit CountChanged();
    ChangeIndex(startingIndex);
}

void ScrollDots::ChangeIndex(int newIndex) {
    currentIndex = newIndex;
    emit IndexChanged();
}

void ScrollDots::OnScrollMovement(QPointF position) {
    const int lastIndex = std::max(0, count - 1);
    // With 5 pages, position 0.6 gives 2.4 and so dot 2. The clamp absorbs overshoot at either
    // end.
    const int index = std::clamp(static_cast<int>(std::nearbyint(position.x() * lastIndex)), 0, lastIndex);
    if (index != currentIndex) ChangeIndex(index);
}
