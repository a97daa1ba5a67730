#pragma once

#include <QPoint>

#include "engine/Basics.h"

class CrossMathBoard;
class CrossMathPocket;
class QQuickItem;

/// All that the board, the pocket, the tiles and the zoom see of whoever runs them.
class ICrossMathManager {
public:
    virtual bool CanPerformInteractions() const = 0;
    virtual CrossMathBoard& Board() const = 0;
    virtual CrossMathPocket& Pocket() const = 0;
    /// Every drag, flight and animated zoom runs between these two, so that no other can start meanwhile.
    virtual void DisableInteractions() = 0;
    virtual void EnableInteractions() = 0;

    /// Disables interactions, and gives the action that enables them again.
    [[nodiscard]] Action LockInput() {
        DisableInteractions();
        return [this] { EnableInteractions(); };
    }

protected:
    ~ICrossMathManager() = default;
};

/// Something on the board that a dragged tile can be dropped on: an empty slot, or a movable tile.
class ICrossMathOverlap {
public:
    virtual const QQuickItem* Rect() const = 0;
    virtual QPoint CurrentPosition() const = 0;
    /// Shows or clears the sign that a drop would land here.
    virtual void UpdatePreviewColor(bool isOverlapping) = 0;

protected:
    ~ICrossMathOverlap() = default;
};
