#pragma once

#include "engine/Pointer.h"
#include "framework/puzzle/GameEnums.h"
#include "gameplay/crossmath/CrossMathInterfaces.h"

/// Content that fills its parent, the viewport, until two fingers or the zoom button enlarge it. One finger
/// then pans it.
class PinchZoomDragInsideRect : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    PinchZoomDragInsideRect() { SetAnchorPreset(AnchorPresets::StretchAll); }

    /// Whether a finger has moved far enough, in screen pixels, to pan.
    static bool IsPan(QPointF delta);

    void Initialise(ICrossMathManager& newManager, PuzzleDifficulty puzzleDifficulty);
    /// Glides to the largest zoom, or back from any zoom.
    Q_INVOKABLE void ZoomButton();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct PinchStart {
        double distance;
        double scale;
    };

    bool AcceptsInput() const;
    bool IsZoomed() const;
    double MaxSize() const;
    bool IsInsideRect(const Pointer& touch) const;

    void OnTouchesChanged(const QList<Pointer>& touches);
    void Pinch(double distance, bool haveBothMoved);
    void Pan(QPointF position);
    void MoveWithinViewport(QPointF position);

    PuzzleDifficulty difficulty = PuzzleDifficulty::Easy;
    std::optional<QPointF> initialTouchPosition;
    std::optional<PinchStart> pinchStart;
    ICrossMathManager* manager = nullptr;
};
