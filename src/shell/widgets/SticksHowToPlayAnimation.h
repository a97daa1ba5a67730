#pragma once

#include "engine/Node.h"

/// The looping demonstration of a matchstick move. It runs for as long as it is shown.
class SticksHowToPlayAnimation : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* stickHeadImage MEMBER stickHeadImage REQUIRED)
    Q_PROPERTY(Node* stickRect MEMBER stickRect REQUIRED)
    Q_PROPERTY(QQuickItem* slotBody MEMBER slotBody REQUIRED)
    /// Has a real property `tilt`: degrees by which it leans into the screen.
    Q_PROPERTY(Node* hand MEMBER hand REQUIRED)
    Q_PROPERTY(QPointF initialHandPos MEMBER initialHandPos REQUIRED)
    Q_PROPERTY(QPointF initialStickPos MEMBER initialStickPos REQUIRED)

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ResetPose();

    QQuickItem* stickHeadImage = nullptr;
    Node* stickRect = nullptr;
    QQuickItem* slotBody = nullptr;
    Node* hand = nullptr;
    QPointF initialHandPos;
    QPointF initialStickPos;
};
