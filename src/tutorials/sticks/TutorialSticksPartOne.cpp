/*
 * Carries the stick from its home to a free place and loops a hint while it waits to be picked up.
 * A press sets `canDrag`, drags keep `hoveredContainer` up to date, and a release glides the stick
 * onto that place and raises the completion, or sends it home to be armed again. `canDrag` guards
 * each step after the press, so a cancel that arrives for both the press and the drag acts once.
 */
#include "tutorials/sticks/TutorialSticksPartOne.h"

#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/player/ThemeColor.h"
#include "framework/utility/Rects.h"

namespace {

constexpr double HintAlpha = 0.6;
constexpr Seconds HintGlide = 0.6;
constexpr Seconds HintFadeOut = 0.4;
constexpr Seconds HintReturn = 0.5;
constexpr Seconds HintFadeIn = 0.4;
constexpr Seconds StickGlide = 0.3;
constexpr Ease StickEase = Ease::InOutQuad;

} // namespace

void TutorialSticksPartOne::OnCreated() {
    SetAnchoredPosition(originalPosition);
    // Also sets the hint's starting state: the hand hidden, the copy at home and transparent.
    StopHint();
}

void TutorialSticksPartOne::PlayHint() {
    fadeStickCanvasGroup->setOpacity(HintAlpha);
    hand->setVisible(true);
    // One round takes 0.6 + 0.4 + 0.5 + 0.4 = 1.9 s. The copy travels back while it is
    // transparent, so only the way to the target is seen.
    Tweens::Timeline(fadeStickRect)
        .Append(Tweens::Move(fadeStickRect, finalPosition, HintGlide, Ease::Linear))
        .Append(Tweens::Fade(fadeStickCanvasGroup, 0, HintFadeOut, Ease::Linear))
        .Append(Tweens::Move(fadeStickRect, originalPosition, HintReturn, Ease::Linear))
        .Append(Tweens::Fade(fadeStickCanvasGroup, 1, HintFadeIn, Ease::Linear))
        .SetLoops(Tween::Endless);
}

void TutorialSticksPartOne::StopHint() {
    // Comes first, or the endless loop would move and fade the copy again after the resets below.
    Tweens::Kill(fadeStickRect);
    hand->setVisible(false);
    fadeStickRect->SetAnchoredPosition(originalPosition);
    fadeStickCanvasGroup->setOpacity(0);
}

void TutorialSticksPartOne::OnPointerDown(const Pointer&) {
    if (!CanInteract()) return;
    // Disarmed at once, so that a second finger cannot pick the stick up again while it is held.
    TakeAction();
    canDrag = true;
    StopHint();
    Graphic::SetColor(stickHead, ThemeColor::MainColor());
    SetWorldPosition(WorldPosition() + QPointF(0, dragOyDistance));
}

void TutorialSticksPartOne::OnDrag(const Pointer& pointer) {
    if (!canDrag) return;
    SetWorldPosition(pointer.position + QPointF(0, dragOyDistance));
    HoverOver(RectOverlap::GetRectByOverlapArea(availableContainers, this, &TutorialSticksContainer::Rect));
}

void TutorialSticksPartOne::HoverOver(TutorialSticksContainer* container) {
    // Repaints only on a change. The old place loses its colour before the new one is remembered,
    // so at most one is lit.
    if (container == hoveredContainer) return;
    if (hoveredContainer) hoveredContainer->UpdatePreviewColor(false);
    if (container) container->UpdatePreviewColor(true);
    hoveredContainer = container;
}

void TutorialSticksPartOne::Release() {
    if (!canDrag) return;
    // Cleared before the glide, so that a late drag cannot pull the stick off its way.
    canDrag = false;
    if (!hoveredContainer) return ReturnHome();

    Tweens::Move(this, AnchoredPositionOver(hoveredContainer), StickGlide, StickEase).OnComplete([this] {
        RaiseActionCompleted();
    });
}

// A lost touch never drops the stick on a place: it goes home as after a miss.
void TutorialSticksPartOne::CancelDrag() {
    if (!canDrag) return;
    // Forgetting the place first is what makes `Release` take the way home.
    HoverOver(nullptr);
    Release();
}

void TutorialSticksPartOne::ReturnHome() {
    Tweens::Move(this, originalPosition, StickGlide, StickEase).OnComplete([this] {
        Graphic::SetColor(stickHead, headDefaultColor);
        // Armed only once the stick is home, so that a press cannot catch it in mid-glide.
        SetCanInteract(true);
        StartHint();
    });
}
