/*
 * Moves nodes by their anchors and measures how far items overlap, using their rectangles in world
 * coordinates.
 */
#include "framework/utility/Rects.h"

#include "engine/Scene.h"
#include "engine/Tweens.h"

namespace {

double AreaOf(const QRectF& rect) { return rect.width() * rect.height(); }

} // namespace

Tween& RectMovements::SetAnchor(Node* source, AnchorPresets allign, double offsetX, double offsetY,
                                Seconds duration, Seconds delay, Ease ease, Action callback) {
    // Anchors and position are separate tweens with the same delay, duration and ease, so they run
    // side by side; the callback hangs on the position alone.
    Tweens::MoveAnchors(source, Anchors::Of(allign), duration, ease).SetDelay(delay);
    return Tweens::Move(source, {offsetX, offsetY}, duration, ease)
        .SetDelay(delay)
        .OnComplete(std::move(callback));
}

double RectOverlap::OverlapArea(const QQuickItem* rectA, const QQuickItem* rectB) {
    // Rectangles that do not meet intersect in an empty one, with area 0.
    return rectA && rectB ? AreaOf(Scene::WorldRect(rectA) & Scene::WorldRect(rectB)) : 0;
}

bool RectVisibility::IsRectVisibleInParent(const QQuickItem* child, const QQuickItem* parent,
                                           double visibilityThreshold) {
    const double area = AreaOf(Scene::WorldRect(child));
    // The area is tested first to avoid dividing by zero. A child of 100 by 50 with 100 by 25
    // inside gives 2500 / 5000 = 0.5, which meets a threshold of 0.5.
    return area > 0 && RectOverlap::OverlapArea(child, parent) / area >= visibilityThreshold;
}
