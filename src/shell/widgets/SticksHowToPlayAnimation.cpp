/*
 * Plays a looping timeline over the hand, the stick and its slot. `OnActivated` sets no starting
 * pose itself, but relies on `ResetPose` having run at creation or at the last deactivation.
 */
#include "shell/widgets/SticksHowToPlayAnimation.h"

#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/player/ThemeColor.h"

namespace {

constexpr double PressingTilt = 18;
constexpr QColor RestingHeadColor{191, 50, 29};

} // namespace

void SticksHowToPlayAnimation::OnCreated() { ResetPose(); }

void SticksHowToPlayAnimation::OnActivated() {
    const auto move = [](Node* node, QPointF to, Seconds duration) -> Tween& {
        return Tweens::Move(node, to, duration, Ease::Linear);
    };
    const auto tiltHand = [this](double degrees, Seconds duration) -> Tween& {
        return Tweens::Property(hand, "tilt", degrees, duration, Ease::Linear);
    };

    // Each `Insert` gives its start in seconds from the beginning of the loop, so steps may
    // overlap and their order here is not what times them. The head takes the theme colour as it
    // is at activation. At 3.2 s the stick sets off for its last position while the slot fades to
    // 0.7. The hand's return, from 4.7 s to 5.7 s, ends the loop.
    Tweens::Timeline(this)
        .Insert(0, move(hand, {-271, 374}, 1))
        .Insert(0.7, tiltHand(PressingTilt, 0.5))
        .Insert(1.2, Tweens::Color(stickHeadImage, ThemeColor::MainColor(), 0.2))
        .Insert(1.3, tiltHand(PressingTilt, 0.5))
        .Insert(1.3, move(hand, {250, 279}, 1))
        .Insert(1.3, Tweens::Rotate(stickRect, 0, 0.2, Ease::Linear))
        .Insert(1.3, move(stickRect, {311, -908}, 0.5))
        .Insert(1.4, tiltHand(0, 0.3))
        .Insert(3, tiltHand(PressingTilt, 0.3))
        .Insert(3.2, Tweens::Fade(slotBody, 0.7, 0.2, Ease::Linear))
        .Insert(3.2, move(stickRect, {679.8, -182.4}, 0.5))
        .Insert(3.9, tiltHand(0, 0.3))
        .Insert(4.7, move(hand, initialHandPos, 1))
        .SetLoops(Tween::Endless);
}

void SticksHowToPlayAnimation::OnDeactivated() {
    // The timeline must stop first, or it could move the parts again after the reset.
    Tweens::Kill(this);
    ResetPose();
}

// Undoes everything that the timeline changes, including the stick's turn from 90 degrees to 0.
void SticksHowToPlayAnimation::ResetPose() {
    hand->SetAnchoredPosition(initialHandPos);
    hand->setProperty("tilt", 0);
    stickRect->SetAnchoredPosition(initialStickPos);
    stickRect->SetAngle(90);
    slotBody->setOpacity(1);
    Graphic::SetColor(stickHeadImage, RestingHeadColor);
}
