#pragma once

#include "engine/Pointer.h"

/// The strip at the screen's edge from which the side menu is dragged open. It stands inside the menu.
class OpenSideNav : public Node, public DragHandler {
    Q_OBJECT
    QML_ELEMENT

    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnDragCancelled() override;
};

/// The strip over the open side menu by which it is dragged shut. It stands inside the menu.
class CloseSideNav : public Node, public DragHandler {
    Q_OBJECT
    QML_ELEMENT

    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnDragCancelled() override;
};
