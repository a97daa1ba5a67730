#pragma once

#include <QPointF>

#include "engine/Node.h"

enum class TouchPhase { Began, Moved, Stationary };

/// One finger on the screen, or the mouse while its button is down. Screen pixels, with y up.
struct Pointer {
    QPointF position;
    QPointF pressPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// For a node that reacts to being pressed. Every press ends in a release or in a cancellation.
class PressHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// Follows the release when the pointer is still over the node and dragged nothing.
    virtual void OnPointerClick(const Pointer&) {}
    /// The node was hidden, the touch was lost, the app was paused or a drag elsewhere took the pointer.
    virtual void OnPressCancelled() {}

protected:
    ~PressHandler() = default;
};

/// For a node that can be dragged, from itself or from anything inside it. Presses pass through a node that
/// only drags. Every accepted drag ends in `OnEndDrag` or in `OnDragCancelled`.
class DragHandler {
public:
    /// Asked once the pointer has really moved. Declining leaves the press as it was.
    virtual bool OnBeginDrag(const Pointer&) = 0;
    virtual void OnDrag(const Pointer&) = 0;
    virtual void OnEndDrag(const Pointer&) {}
    virtual void OnDragCancelled() {}

protected:
    ~DragHandler() = default;
};

/// Keeps the pointer from whatever lies behind it.
class PointerBlocker : public Node, public PressHandler {
    Q_OBJECT
    QML_ELEMENT
};
