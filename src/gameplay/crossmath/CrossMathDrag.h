#pragma once

#include <QList>
#include <QPointF>

#include "gameplay/crossmath/CrossMathInterfaces.h"

class CrossMathCell;
class CrossMathCellContainer;

/// A tile in the player's hand. The record knows nothing of it until it is dropped, and input stays locked
/// until it has come to rest.
class CrossMathDrag {
public:
    /// How far above the finger the tile rides, in screen pixels, so that the finger does not hide it.
    static constexpr double DragOyDistanceFromPocket = 200;
    static constexpr double DragOyDistanceFromBoard = 140;

    /// Picks the tile up.
    CrossMathDrag(CrossMathCell& cell, ICrossMathManager& manager);

    void Follow(QPointF finger);
    /// Into the slot that it hovers over, in exchange for any tile there, or else into the pocket.
    void Drop();
    /// Back to where it came from.
    void Cancel();

private:
    QPointF Lift() const;
    ICrossMathOverlap* GetOverlapSlot() const;
    void Hover(ICrossMathOverlap* target);
    void Displace(CrossMathCell& other);

    CrossMathCell& cell;
    CrossMathBoard& board;
    CrossMathPocket& pocket;
    Action unlockInput;
    /// None for a tile from the pocket.
    CrossMathCellContainer* initialCellContainer;
    QList<ICrossMathOverlap*> availableOverlapItems;
    ICrossMathOverlap* overlapContainer = nullptr;
};
