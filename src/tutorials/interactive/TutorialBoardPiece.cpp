#include "tutorials/interactive/TutorialBoardPiece.h"

#include "engine/Tweens.h"

namespace {

constexpr Seconds HintLeg = 0.4;
constexpr Seconds Approach = 0.2;

} // namespace

void TutorialBoardPiece::OnPreviousPartCompleted() {
    if (stepLook.turnsHandOver) TurnHandOver();
    hand->MoveUnder(this);
    hand->setVisible(stepLook.showsHandOnTheWay);
    Tweens::Move(hand, stepLook.hint.end, Approach, Ease::Linear).OnComplete([this] {
        hand->setVisible(true);
        SetCanInteract(true);
        StartHint();
    });
}

void TutorialBoardPiece::PlayHint() {
    const auto leg = [this](QPointF to) -> Tween& { return Tweens::Move(hand, to, HintLeg, Ease::Linear); };
    Tweens::Timeline(this)
        .Append(leg(stepLook.hint.end))
        .Append(leg(stepLook.hint.start))
        .Append(leg(stepLook.hint.end))
        .SetLoops(Tween::Endless);
}

void TutorialBoardPiece::StopHint() { Tweens::Kill(this); }

void TutorialBoardPiece::OnPointerClick(const Pointer&) {
    if (!CanInteract()) return;
    TakeAction();
    ShowTappedLook();
    StopHint();
    OnTapped();
}

// Mirrored, the hand comes in from the other side.
void TutorialBoardPiece::TurnHandOver() const {
    hand->SetAngle(-hand->Angle());
    hand->setProperty("mirrored", !hand->property("mirrored").toBool());
}
