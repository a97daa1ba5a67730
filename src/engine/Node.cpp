/*
 * Converts between anchored positions, with y up, and Qt's item positions, with y down, and
 * reports changes to the lifecycle. Each placement setter stores its value and goes through
 * TakeOverPlacement, which ends in Place. Once the node places itself, a resize of the parent or
 * of the node, or a new parent, leads to Place again.
 */
#include "engine/Node.h"

#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

void Node::SetActive(bool active) { Scene::SetActive(this, active); }

void Node::SetAnchors(Anchors newAnchors) {
    placement = newAnchors;
    TakeOverPlacement();
}

void Node::SetPivot(QPointF newPivot) {
    pivot = newPivot;
    TakeOverPlacement();
}

void Node::SetAnchoredPosition(QPointF position) {
    anchoredPosition = position;
    TakeOverPlacement();
}

QPointF Node::WorldPosition() const { return Stage::Current().ToWorld(this, LocalPivot()); }

void Node::SetWorldPosition(QPointF position) {
    SetAnchoredPosition(AnchoredPositionAt(Stage::Current().FromWorld(parentItem(), position)));
}

QPointF Node::AnchoredPositionOver(const QQuickItem* item) const {
    return AnchoredPositionAt(item->mapToItem(parentItem(), item->boundingRect().center()));
}

void Node::MoveUnder(QQuickItem* newParent) {
    // Read before the parent changes, since the same anchored position means another point under
    // the new one.
    const QPointF position = WorldPosition();
    setParent(newParent);
    setParentItem(newParent);
    Scene::BringToFront(this);
    SetWorldPosition(position);
}

void Node::componentComplete() {
    QQuickItem::componentComplete();
    // Changes made while the component was being built were not noted, so this note stands for
    // them all.
    Lifecycle::Current().NoteChange(this);
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged && placesItself) FollowParent();
    if ((change == ItemVisibleHasChanged || change == ItemSceneChange) && isComponentComplete()) {
        Lifecycle::Current().NoteChange(this);
    }
}

void Node::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Place itself moves the node, so only a new size may call for placing again.
    if (placesItself && newGeometry.size() != oldGeometry.size()) Place();
}

AnchorPresets Node::AnchorPreset() const {
    for (AnchorPresets preset : AllValuesOf<AnchorPresets>()) {
        if (Anchors::Of(preset) == placement) return preset;
    }
    // Anchors that match no preset are reported as this one too.
    return AnchorPresets::MiddleCenter;
}

void Node::TakeOverPlacement() {
    // The first call also has to connect to the parent; later ones find that done.
    if (std::exchange(placesItself, true)) {
        Place();
    } else {
        FollowParent();
    }
}

void Node::FollowParent() {
    // Otherwise the former parent's resizes would go on placing the node.
    for (const QMetaObject::Connection& connection : parentResizes) disconnect(connection);
    if (!parentItem()) return;
    parentResizes = {connect(parentItem(), &QQuickItem::widthChanged, this, &Node::Place),
                     connect(parentItem(), &QQuickItem::heightChanged, this, &Node::Place)};
    Place();
}

// In a parent of 400 by 200, a centred node of 100 by 40 at anchored position (10, 20) has its
// pivot at (210, 80) and so its top left corner at (160, 60).
void Node::Place() {
    if (!parentItem()) return;
    const QPointF span = placement.max - placement.min;
    // Anchors that lie apart stretch the node to their share of the parent; where they coincide,
    // it keeps its own size.
    if (span.x() != 0) setWidth(parentItem()->width() * span.x());
    if (span.y() != 0) setHeight(parentItem()->height() * span.y());
    setPosition(AnchorInParent() + QPointF(anchoredPosition.x(), -anchoredPosition.y()) - LocalPivot());
    // Makes rotation and scaling leave the pivot where it is.
    setTransformOriginPoint(LocalPivot());
}

// The pivot picks the point between the anchors: from 0 to 0.5 with a pivot of 1, x is half the
// parent's width. Needs a parent item.
QPointF Node::AnchorInParent() const {
    const double x = std::lerp(placement.min.x(), placement.max.x(), pivot.x());
    const double y = std::lerp(placement.min.y(), placement.max.y(), pivot.y());
    return {x * parentItem()->width(), (1 - y) * parentItem()->height()};
}

// The reverse of the sum in Place: with the anchor at (200, 100), the point (210, 80) gives (10,
// 20).
QPointF Node::AnchoredPositionAt(QPointF pointInParent) const {
    const QPointF offset = pointInParent - AnchorInParent();
    return {offset.x(), -offset.y()};
}

QPointF Node::LocalPivot() const { return {pivot.x() * width(), (1 - pivot.y()) * height()}; }
