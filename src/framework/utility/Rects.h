#pragma once

#include "engine/Node.h"
#include "engine/Tween.h"

namespace RectMovements {

/// Glides a node to a preset's anchors and an offset from them. Returns the tween of the position.
Tween& SetAnchor(Node* source, AnchorPresets allign, double offsetX, double offsetY, Seconds duration,
                 Seconds delay, Ease ease, Action callback = {});

} // namespace RectMovements

namespace RectOverlap {

/// How many square screen pixels two items share. Edges that only touch share none.
double OverlapArea(const QQuickItem* rectA, const QQuickItem* rectB);

/// The candidate that `rectInterest` covers most, the first one on a tie, or none if it covers none.
/// `rectOf` gives a candidate's item.
template <class T, class RectOf = std::identity>
T* GetRectByOverlapArea(const QList<T*>& candidates, const QQuickItem* rectInterest, RectOf rectOf = {}) {
    const auto overlap = [&](T* candidate) {
        return OverlapArea(std::invoke(rectOf, candidate), rectInterest);
    };
    const auto best = std::ranges::max_element(candidates, {}, overlap);
    return best != candidates.end() && overlap(*best) > 0 ? *best : nullptr;
}

} // namespace RectOverlap

namespace RectVisibility {

/// Whether at least the given share of the child's area lies inside the parent.
bool IsRectVisibleInParent(const QQuickItem* child, const QQuickItem* parent, double visibilityThreshold);

} // namespace RectVisibility
