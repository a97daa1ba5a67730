/*
 * Plays the CrossMath tutorial's three steps, a tap on a blank, a tap on a number and a drag, and
 * the looping zoom demonstration. The steps pass one another the turn through
 * `OnPreviousPartCompleted`: the hand first travels to the new step, and its arrival arms the step
 * and starts the hint. An action disarms the step or, for the drag, first opens a press that the
 * release settles. Completion is raised once the number has landed, so a following step does not
 * begin during the flight.
 */
#include "tutorials/crossmath/CrossMathTutorial.h"

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/player/ThemeColor.h"
#include "framework/utility/ColorExtensions.h"
#include "framework/utility/Rects.h"
#include "shell/navigation/NavigationManager.h"

namespace {

using enum QEasingCurve::Type;

constexpr Seconds TextFade = 0.2;
/// How long the hand takes to reach the next thing to do.
constexpr Seconds HandApproach = 0.2;
/// One way of the hand's to and fro over what it points at.
constexpr Seconds TileFlight = 0.3;
constexpr float FillAlpha = 0.25F;

// The hand's places, from the centre of its parent with y up: it rests at the first and presses at the
// second.
constexpr QPointF CellHandRest{211.2, -155.9};
constexpr QPointF CellHandPress{181, -115.05};
constexpr QPointF TileHandRest{80, -170};
constexpr QPointF TileHandPress{40, -140};
/// On the faded copy of the dragged number, which carries it along.
constexpr QPointF GhostHand{164, -147};

constexpr double GhostAlpha = 0.6;
constexpr Seconds GhostFlight = 0.45;
constexpr Seconds GhostFade = 0.4;

constexpr Seconds ZoomStroke = 1.5;

bool IsNavigationBusy() { return NavigationManager::Instance().IsAnimating(); }

/// Shows a hidden text, fading it in from nothing.
void ShowText(QQuickItem* text) {
    // Made transparent before it is activated, or it would flash at its old opacity.
    text->setOpacity(0);
    Scene::SetActive(text, true);
    Tweens::Fade(text, 1, TextFade, Linear);
}

void HideText(QQuickItem* text) { Tweens::FadeOut(text, TextFade, Linear); }

void ShowInThemeColor(QQuickItem* image) {
    Graphic::SetColor(image, ThemeColor::MainColor());
    Scene::SetActive(image, true);
}

/// Tints the cells of a line that has just come true.
void FillLine(const QList<QQuickItem*>& fills) {
    for (QQuickItem* fill : fills) {
        ShowInThemeColor(fill);
        ColorExtensions::SetAlpha(fill, FillAlpha);
    }
}

} // namespace

void TutorialCrossMathPartOne::PlayHint() {
    // The hand's points are measured from its parent's centre, so it has to change parents before
    // it beckons.
    hand->MoveUnder(parentItem());
    Beckon(hand, CellHandRest, CellHandPress);
}

void TutorialCrossMathPartOne::StopHint() { StopBeckoning(); }

void TutorialCrossMathPartOne::OnPointerDown(const Pointer&) {
    if (!CanInteract()) return;
    TakeAction();
    StopHint();
    ShowInThemeColor(outline);
    HideText(textComponent);
    hand->SetActive(false);
    RaiseActionCompleted();
}

void TutorialCrossMathPartTwo::OnPreviousPartCompleted() {
    hand->MoveUnder(parentItem());
    hand->SetActive(true);
    // Armed on the hand's arrival, 0.2 s later, so a tap before that is ignored. If the step is
    // hidden by then, it is armed all the same, and `OnActivated` starts the hint later.
    Tweens::Move(hand, TileHandRest, HandApproach, Linear).OnComplete([this] {
        SetCanInteract(true);
        ShowText(textComponent);
        StartHint();
    });
}

void TutorialCrossMathPartTwo::PlayHint() { Beckon(hand, TileHandRest, TileHandPress); }

void TutorialCrossMathPartTwo::StopHint() { StopBeckoning(); }

void TutorialCrossMathPartTwo::OnPointerDown(const Pointer&) {
    if (!CanInteract()) return;
    // Disarms at once, so a second tap during the 0.3 s flight does not start another.
    TakeAction();
    StopHint();
    hand->SetActive(false);
    // Along with the page, should it slide away meanwhile.
    Tweens::Move(this, AnchoredPositionOver(containerPosition), TileFlight, InOutCubic).OnComplete([this] {
        Landed();
    });
}

void TutorialCrossMathPartTwo::Landed() {
    HideText(textComponent);
    ShowInThemeColor(cellOutine);
    FillLine(cellsFillImages);
    hand->SetActive(false);
    RaiseActionCompleted();
}

void TutorialCrossMathPartThree::OnPreviousPartCompleted() {
    // Under the faded copy, the hand needs no animation of its own: the copy's moves take it
    // along.
    hand->MoveUnder(fadeCellRect);
    hand->SetActive(true);
    Tweens::Move(hand, GhostHand, HandApproach, Linear).OnComplete([this] {
        // Unlike the steps before, this one stays unarmed when it comes too late; skipping is the way out.
        if (IsNavigationBusy() || !IsActive()) return;
        SetCanInteract(true);
        ShowText(textComponent);
        StartAnimation();
    });
}

void TutorialCrossMathPartThree::StartAnimation() {
    // Puts the copy back home first, so that the loop starts from `originalPosition` even if the
    // last one was cut off halfway. It also hides the copy and the hand, which is why both are
    // shown again below.
    CancelAnimation();
    fadeCellCanvasGroup->setOpacity(GhostAlpha);
    fadeCellRect->SetActive(true);
    hand->SetActive(true);
    // The copy flies to the first blank of the list, though the player may drop the number into
    // another.
    const QPointF slot = fadeCellRect->AnchoredPositionOver(availableContainers.value(0));
    // A round lasts 0.45 + 0.4 + 0.45 + 0.4 = 1.7 s. The copy fades out over the blank and travels
    // back unseen.
    Tweens::Timeline(fadeCellRect, Linear)
        .Append(Tweens::Move(fadeCellRect, slot, GhostFlight, Linear))
        .Append(Tweens::Fade(fadeCellCanvasGroup, 0, GhostFade, Linear))
        .Append(Tweens::Move(fadeCellRect, originalPosition, GhostFlight, Linear))
        .Append(Tweens::Fade(fadeCellCanvasGroup, 1, GhostFade, Linear))
        .SetLoops(Tween::Endless)
        .SetId(this);
}

void TutorialCrossMathPartThree::CancelAnimation() {
    Tweens::KillById(this);
    hand->SetActive(false);
    fadeCellRect->SetActive(false);
    fadeCellRect->SetAnchoredPosition(originalPosition);
    fadeCellCanvasGroup->setOpacity(0);
}

TutorialCrossMathContainer* TutorialCrossMathPartThree::GetOverlapSlot() const {
    return RectOverlap::GetRectByOverlapArea(availableContainers, rect, &TutorialCrossMathContainer::Rect);
}

void TutorialCrossMathPartThree::OnPointerDown(const Pointer&) {
    if (!CanInteract()) return;
    // Marks a press that began while the step was armed. Dragging and releasing need both flags,
    // so a release without such a press does nothing.
    canDrag = true;
    GiveFeedback();
    CancelAnimation();
    ShowInThemeColor(cellOutine);
    SetWorldPosition(WorldPosition() + Lift());
}

void TutorialCrossMathPartThree::OnDrag(const Pointer& pointer) {
    if (!CanInteract() || !canDrag) return;
    // Placed anew from the pointer at each move, so offsets don't add up: with the default lift of
    // 200, a pointer at (100, 300) puts the number at (100, 500).
    SetWorldPosition(pointer.position + Lift());
    Hover(GetOverlapSlot());
}

// Keeps at most one blank lit, the one in `intersectionContainer`. Going from one blank to another
// darkens the old before lighting the new; null means that none is covered, and an unchanged blank
// is not repainted.
void TutorialCrossMathPartThree::Hover(TutorialCrossMathContainer* slot) {
    if (slot == intersectionContainer) return;
    if (intersectionContainer) intersectionContainer->UpdatePreviewColor(false);
    intersectionContainer = slot;
    if (intersectionContainer) intersectionContainer->UpdatePreviewColor(true);
}

void TutorialCrossMathPartThree::OnPointerUp(const Pointer&) {
    if (!CanInteract() || !canDrag) return;
    // `GoHome` clears the two flags itself and returns early if either is already down, so it has
    // to run before they are cleared here.
    if (!intersectionContainer) return GoHome();

    SetCanInteract(false);
    canDrag = false;
    // The blank keeps its light: the number rests in it.
    Tweens::Move(this, AnchoredPositionOver(intersectionContainer), TileFlight, InOutQuad).OnComplete([this] {
        FillLine(cellsFillImages);
        RaiseActionCompleted();
    });
}

void TutorialCrossMathPartThree::GoHome() {
    // A release and a cancellation may both end the same press; the first clears `canDrag`, and
    // the second stops here.
    if (!CanInteract() || !canDrag) return;
    SetCanInteract(false);
    canDrag = false;
    // Also forgets the blank. Otherwise a plain tap after a cancelled drag would send the number
    // into the blank it covered last.
    Hover(nullptr);
    Tweens::Move(this, originalPosition, TileFlight, InOutQuad).OnComplete([this] {
        Scene::SetActive(cellOutine, false);
        StartAnimation();
        // Armed again after the flight, so the number cannot be grabbed on its way home.
        SetCanInteract(true);
    });
}

void TutorialCrossMathZoomDragging::OnActivated() {
    // With the default limits the mask goes from 1 to 1.7 and back in 3 s. The timeline belongs to
    // `this`, which is what `OnDeactivated` kills it by.
    Tweens::Timeline(this, Linear)
        .Append(Tweens::Scale(zoomMask, maxZoom, ZoomStroke, InOutCubic))
        .Append(Tweens::Scale(zoomMask, minZoom, ZoomStroke, InOutCubic))
        .SetLoops(Tween::Endless);
}

void TutorialCrossMathZoomDragging::OnDeactivated() { Tweens::Kill(this); }
