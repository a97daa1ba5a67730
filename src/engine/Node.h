#pragma once

#include <QQuickItem>
#include <vector>

#include "engine/Anchors.h"
#include "engine/Basics.h"
#include "engine/Event.h"

/// The scene object: an item with a lifecycle and, if it wants one, a place given by anchors.
///
/// A node is laid out like any item until one of its anchors, its pivot or its anchored position is set.
/// From then on it places itself: its pivot lies at the anchored position, measured from its anchors (the
/// parent's centre unless set) with y up.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnchorPresets anchorPreset READ AnchorPreset WRITE SetAnchorPreset)
    /// Both anchors at one point.
    Q_PROPERTY(QPointF anchorPoint READ AnchorPoint WRITE SetAnchorPoint)
    Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot)
    Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition)
    Q_PROPERTY(double angle READ Angle WRITE SetAngle)

public:
    using QQuickItem::QQuickItem;

    /// Whether the node and all its ancestors are switched on.
    bool IsActive() const { return isVisible(); }
    /// Runs the hooks of this node and of those below it before returning.
    void SetActive(bool active);

    Anchors GetAnchors() const { return placement; }
    void SetAnchors(Anchors newAnchors);
    void SetAnchorPreset(AnchorPresets preset) { SetAnchors(Anchors::Of(preset)); }

    QPointF Pivot() const { return pivot; }
    void SetPivot(QPointF newPivot);

    QPointF AnchoredPosition() const { return anchoredPosition; }
    double AnchoredX() const { return anchoredPosition.x(); }
    double AnchoredY() const { return anchoredPosition.y(); }
    void SetAnchoredPosition(QPointF position);
    void SetAnchoredX(double x) { SetAnchoredPosition({x, AnchoredY()}); }
    void SetAnchoredY(double y) { SetAnchoredPosition({AnchoredX(), y}); }

    /// Degrees, counter-clockwise.
    double Angle() const { return -rotation(); }
    void SetAngle(double degrees) { setRotation(-degrees); }

    /// Where the pivot is in screen pixels, with y up, as pointer positions are given.
    QPointF WorldPosition() const;
    void SetWorldPosition(QPointF position);

    /// The anchored position that would put the pivot on the centre of another item. A flight to it goes
    /// along with a page that slides away, which one to a world position would not.
    QPointF AnchoredPositionOver(const QQuickItem* item) const;

    /// Makes the node the last child of another item without moving its pivot on screen.
    void MoveUnder(QQuickItem* newParent);

protected:
    /// Runs once, active or not, before any node that was created with this one is activated.
    virtual void OnCreated() {}
    /// Runs whenever the node becomes active, after its parent's hook.
    virtual void OnActivated() {}
    /// Runs once, at the start of the first frame in which the node is active.
    virtual void Setup() {}
    /// Runs whenever the node stops being active, its destruction included.
    virtual void OnDeactivated() {}

    /// Subscribes to an event until the node is next deactivated.
    template <class Self, class Handler, class... Args>
    void ListenWhileActive(Event<Args...>& event, Self* self, Handler handler) {
        const auto id = event.Subscribe(self, std::move(handler));
        unsubscriptions.push_back([&event, id] { event.Unsubscribe(id); });
    }

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    friend class Lifecycle;

    AnchorPresets AnchorPreset() const;
    QPointF AnchorPoint() const { return placement.min; }
    void SetAnchorPoint(QPointF point) { SetAnchors({point, point}); }

    void TakeOverPlacement();
    void FollowParent();
    void Place();
    QPointF AnchorInParent() const;
    QPointF AnchoredPositionAt(QPointF pointInParent) const;
    QPointF LocalPivot() const;

    Anchors placement;
    QPointF pivot{0.5, 0.5};
    QPointF anchoredPosition;
    bool placesItself = false;
    std::array<QMetaObject::Connection, 2> parentResizes;

    bool wasCreated = false;
    bool wasActivated = false;
    bool wasSetUp = false;
    std::vector<Action> unsubscriptions;
};
