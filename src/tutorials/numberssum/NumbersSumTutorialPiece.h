#pragma once

#include "engine/Pointer.h"
#include "tutorials/TutorialStep.h"

/// What the player presses in the NumbersSum tutorial. While armed, it beckons with the tutorial's one hand,
/// which it takes over from the piece before it.
class NumbersSumTutorialPiece : public TutorialStep, public PressHandler {
    Q_OBJECT
    QML_ANONYMOUS
    /// A `NumbersSumTutorialHand`, shared by every piece of the tutorial.
    Q_PROPERTY(Node* handRect MEMBER handRect REQUIRED)

public:
    /// Arms the piece.
    Q_INVOKABLE virtual void OnTutorialPartCompleted() {}

protected:
    /// How the hand stands over the piece: its turn in degrees, whether it is mirrored, the point, in
    /// anchored units from the piece's centre, at which it presses `target`, and where on the target it
    /// presses, from the target's centre.
    struct HandPose {
        double angle = 0;
        bool mirrored = false;
        QPointF pressPoint;
        const QQuickItem* target = nullptr;
        QPointF aim;
    };

    /// Makes the hand the piece's last child, turned so that at the press point its fingertip lies on the
    /// target's aimed point.
    void TakeHand(const HandPose& pose);
    bool HoldsHand() const { return handRect->parentItem() == this; }
    /// Brings back a hand that has faded, after a short pause.
    void FadeHandIn();
    void FadeHandOut();

    void StopHint() override;

    Node* handRect = nullptr;
};
