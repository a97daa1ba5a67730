#pragma once

#include "engine/Node.h"

/// The dots that tell which of several pages is showing. `Dots` draws them.
class ScrollDots : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER count NOTIFY CountChanged)
    Q_PROPERTY(int currentIndex MEMBER currentIndex NOTIFY IndexChanged)

public:
    void Initialise(int elementsCount, int startingIndex);
    void ChangeIndex(int newIndex);
    /// Follows a horizontal scroller's position, from 0 to 1.
    void OnScrollMovement(QPointF position);

signals:
    void CountChanged();
    void IndexChanged();

private:
    int count = 0;
    int currentIndex = 0;
};
