/*
 * Takes the shared hand from piece to piece and turns a click into a finished step. The hand's
 * arrival arms the piece; a click disarms it, changes its look and ends the hint before `OnTapped`
 * decides what follows.
 */
#include "tutorials/interactive/TutorialBoardPiece.h"

#include "engine/Tweens.h"

namespace {

constexpr Seconds Approach = 0.2;

} // namespace

void TutorialBoardPiece::OnPreviousPartCompleted() {
    if (stepLook.turnsHandOver) TurnHandOver();
    // Changes parents before moving, as the hint's points are relative to the piece.
    hand->MoveUnder(this);
    hand->setVisible(stepLook.showsHandOnTheWay);
    Tweens::Move(hand, stepLook.hint.end, Approach, Ease::Linear).OnComplete([this] {
        hand->setVisible(true);
        SetCanInteract(true);
        StartHint();
    });
}

void TutorialBoardPiece::PlayHint() { Beckon(hand, stepLook.hint.end, stepLook.hint.start); }

void TutorialBoardPiece::StopHint() { StopBeckoning(); }

void TutorialBoardPiece::OnPointerClick(const Pointer&) {
    // Pieces that were never armed ignore clicks here.
    if (!CanInteract()) return;
    TakeAction();
    ShowTappedLook();
    StopHint();
    OnTapped();
}

// Mirrored, the hand comes in from the other side.
void TutorialBoardPiece::TurnHandOver() const {
    // Two turns cancel out: an angle of 30 becomes -30, then 30 again.
    hand->SetAngle(-hand->Angle());
    hand->setProperty("mirrored", !hand->property("mirrored").toBool());
}
