#include "tutorials/numberssum/BaseTutorialNumbersSumCell.h"

#include "engine/Tweens.h"

namespace {

constexpr double HandAngle = 8;
constexpr QPointF HandRestPoint{107, -235};
constexpr QPointF HandPressPoint{92.5, -182};
/// Down and to the right of the number, still on the digit, so that the hand leaves the number in sight.
constexpr QPointF FingertipAim{70, -60};
constexpr Seconds HandArrivalDuration = 0.2;
constexpr Seconds DecisionDuration = 0.3;
constexpr Ease DecisionEase = Ease::InOutCubic;

} // namespace

void BaseTutorialNumbersSumCell::OnTutorialPartCompleted() {
    TakeHand(Pose());
    FadeHandIn();
    Tweens::Move(handRect, HandRestPoint, HandArrivalDuration, Ease::Linear).SetId(this).OnComplete([this] {
        SetCanInteract(true);
        StartHint();
    });
}

void BaseTutorialNumbersSumCell::OnPointerDown(const Pointer&) {
    if (!CanInteract()) return;
    TakeAction();
    ShowDecision();
    StopHint();
    if (fadeHandOnCancel && HoldsHand()) FadeHandOut();
    RaiseActionCompleted();
}

void BaseTutorialNumbersSumCell::PlayHint() {
    // A digit that comes armed from the template has not taken the hand yet.
    if (!HoldsHand()) {
        TakeHand(Pose());
        handRect->SetAnchoredPosition(HandRestPoint);
        FadeHandIn();
    }
    Beckon(handRect, HandRestPoint, HandPressPoint);
}

NumbersSumTutorialPiece::HandPose BaseTutorialNumbersSumCell::Pose() const {
    return {.angle = HandAngle,
            .mirrored = false,
            .pressPoint = HandPressPoint,
            .target = this,
            .aim = FingertipAim};
}

void BaseTutorialNumbersSumCell::ShowDecision() {
    if (circle) {
        face->setProperty("kept", 0);
        Tweens::Property(face, "kept", 1, DecisionDuration, DecisionEase);
        Tweens::Property(face, "erased", 0, DecisionDuration, DecisionEase);
    } else {
        Tweens::Property(face, "erased", 1, DecisionDuration, DecisionEase);
    }
}
