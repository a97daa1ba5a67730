/*
 * Moves a key's image between two mirrored positions, with the key active from before it comes
 * until after it has gone.
 */
#include "gameplay/numerical/keyboard/KeyboardKeys.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"

namespace Motion = AnimationData::PuzzlePage;

void SlidingKey::SlideIn(Action onArrived) {
    // An `oxPos` of -90 starts the image at 90 and takes it to -90.
    imageRect->SetAnchoredPosition({-oxPos, 0});
    SetActive(true);
    SlideTo(oxPos, std::move(onArrived));
}

void SlidingKey::SlideOut(Action onLeft) {
    SlideTo(-oxPos, [this, onLeft] {
        RunIfSet(onLeft);
        SetActive(false);
    });
}

void SlidingKey::Hide() {
    Tweens::KillById(this);
    SetActive(false);
}

void SlidingKey::SlideTo(double x, Action onEnded) {
    Tweens::KillById(this);
    Tweens::MoveX(imageRect, x, Motion::Duration, Motion::Ease).SetId(this).OnComplete(std::move(onEnded));
}
