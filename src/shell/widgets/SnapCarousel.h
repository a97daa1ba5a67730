#pragma once

#include "engine/Node.h"

/// A row of pages that snaps to one at a time. `Carousel` gives it its view, which follows swipes.
class SnapCarousel : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER count NOTIFY CountChanged)
    Q_PROPERTY(int currentIndex READ CurrentIndex WRITE SetCurrentIndex NOTIFY CurrentIndexChanged)

public:
    Event<int> onSelectionChanged;

    int CurrentIndex() const { return currentIndex; }
    /// Slides to a page. An index beyond either end does nothing.
    void SetCurrentIndex(int index);
    /// As `SetCurrentIndex`, but there at once.
    void JumpTo(int index);

    Q_INVOKABLE void Previous() { SetCurrentIndex(currentIndex - 1); }
    Q_INVOKABLE void Next() { SetCurrentIndex(currentIndex + 1); }

signals:
    void CountChanged();
    void CurrentIndexChanged();
    /// Spelt so that QML can handle it, which it cannot for a name in capitals.
    void jumped();

private:
    int count = 0;
    int currentIndex = 0;
};
