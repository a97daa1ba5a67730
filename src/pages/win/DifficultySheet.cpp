/*
 * Slides the difficulty sheet by tween or finger while the shade behind it fades in step. The
 * container holds the position and the moving flag; the orchestrator holds the shade and starts
 * both tweens with the same duration and ease. A drag runs from OnBeginDrag through OnDrag to
 * Settle, which hands the sheet back to the orchestrator to open or close. MaxDynamicFPS is called
 * when a movement begins and MinDynamicFPS when the container arrives.
 */
#include "pages/win/DifficultySheet.h"

#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/puzzle/GameManager.h"
#include "framework/services/DynamicFPSManager.h"
#include "shell/navigation/NavigationManager.h"

namespace {

using AnimationData::SwipeNavigation::EntryEase;
using AnimationData::SwipeNavigation::ExitEase;

bool IsNavigating() { return NavigationManager::Instance().IsAnimating(); }

} // namespace

void DifficultyContainer::AnimateEntry(Seconds duration, bool fromOrigin) {
    isAnimating = true;
    if (fromOrigin) SetAnchoredPosition({0, startingOyPosition});
    TweenTo(finalOyPosition, duration, EntryEase);
}

void DifficultyContainer::AnimateExit(Seconds duration) {
    isAnimating = true;
    TweenTo(startingOyPosition, duration, ExitEase);
}

void DifficultyContainer::Hide() {
    Tweens::Kill(this);
    SetAnchoredPosition({0, startingOyPosition});
    isAnimating = canDrag = false;
}

void DifficultyContainer::TweenTo(double y, Seconds duration, Ease ease) {
    Tweens::Kill(this);
    const auto arrive = [this] {
        isAnimating = false;
        DynamicFPSManager::MinDynamicFPS();
    };
    // A drag may leave no way to go. Arriving must still clear isAnimating, or drags, the close
    // button and Pick would stay blocked.
    if (duration <= 0) {
        SetAnchoredY(y);
        return arrive();
    }
    Tweens::MoveY(this, y, duration, ease).OnComplete(arrive);
}

// With the default positions, y = 825 gives 525 / 1050 = 0.5. A finger can take the sheet below
// its start, where the result is negative.
double DifficultyContainer::OpenPercentageCompleted() const {
    return (AnchoredY() - startingOyPosition) / (finalOyPosition - startingOyPosition);
}

// With the defaults this reaches 1 at y = 600. A release at 900 gives about 0.71, so closing takes
// about 0.07 of the 0.25 seconds; from 600 down the duration is zero or less and the sheet shuts
// at once.
double DifficultyContainer::ClosePercentageCompleted() const {
    return (sheetHeight - AnchoredY()) / (finalOyPosition - startingOyPosition);
}

bool DifficultyContainer::OnBeginDrag(const Pointer&) {
    if (isAnimating) return false;
    canDrag = true;
    DynamicFPSManager::MaxDynamicFPS();
    return true;
}

void DifficultyContainer::OnDrag(const Pointer& pointer) {
    if (!canDrag) return;
    // From the first move, the close button and Pick are refused until the sheet arrives or is
    // hidden.
    isAnimating = true;
    const double y = pointer.position.y() * NavigationManager::Instance().PixelsToUnitsHeightMultiplier();
    // Positions out of range are skipped, not clamped, so the sheet stays at its last valid
    // height.
    if (y <= 0 || y > finalOyPosition) return;
    SetAnchoredPosition({0, y});
    difficultyOrchestrator->UpdateDimFadeValue();
}

void DifficultyContainer::OnEndDrag(const Pointer&) { Settle(); }

void DifficultyContainer::OnDragCancelled() { Settle(); }

void DifficultyContainer::Settle() {
    // Settles once for each accepted drag, and not at all after Hide has cleared the flag.
    if (!std::exchange(canDrag, false)) return;
    if (IsNavigating()) return difficultyOrchestrator->SettleOpen();
    // With the defaults, a release at 1150 or higher opens the sheet again and a lower one closes
    // it.
    if (AnchoredY() >= finalOyPosition - closeThreshold) {
        difficultyOrchestrator->OpenSelector(true);
    } else {
        difficultyOrchestrator->CloseSelector(true);
    }
}

void DifficultyOrchestrator::Setup() {
    if (closeButton) {
        closeButton->onClick.Subscribe(this, [this] {
            if (!container->IsAnimating()) CloseSelector(false);
        });
    }
}

void DifficultyOrchestrator::OnDeactivated() {
    Tweens::Kill(dimmImage);
    container->Hide();
}

void DifficultyOrchestrator::OpenSelector(bool fromSwipe) {
    if (IsNavigating()) return;
    // After a drag the sheet is already active and partly open, so neither its position nor the
    // shade is reset.
    if (fromSwipe) return SettleOpen();

    DynamicFPSManager::MaxDynamicFPS();
    dimmImage->setOpacity(0);
    SetActive(true);
    Open(animationDuration, true);
}

void DifficultyOrchestrator::SettleOpen() {
    Open(animationDuration * (1 - container->OpenPercentageCompleted()), false);
}

void DifficultyOrchestrator::Open(Seconds duration, bool fromOrigin) {
    container->AnimateEntry(duration, fromOrigin);
    FadeDim(maxAlphaValue, duration, EntryEase);
}

void DifficultyOrchestrator::CloseSelector(bool fromSwipe, Action then) {
    if (IsNavigating()) return;
    // A swipe has already called MaxDynamicFPS in OnBeginDrag.
    if (!fromSwipe) DynamicFPSManager::MaxDynamicFPS();
    const Seconds duration =
        fromSwipe ? animationDuration * (1 - container->ClosePercentageCompleted()) : animationDuration;
    container->AnimateExit(duration);
    // The node is deactivated before `then` runs, so a pick moves to the play page only after the
    // sheet is gone.
    FadeDim(0, duration, ExitEase, [this, then = std::move(then)] {
        SetActive(false);
        if (then) then();
    });
}

void DifficultyOrchestrator::UpdateDimFadeValue() {
    dimmImage->setOpacity(maxAlphaValue * container->OpenPercentageCompleted());
}

void DifficultyOrchestrator::FadeDim(double alpha, Seconds duration, Ease ease, Action then) {
    Tweens::Kill(dimmImage);
    if (duration <= 0) {
        dimmImage->setOpacity(alpha);
        if (then) then();
        return;
    }
    Tween& fade = Tweens::Fade(dimmImage, alpha, duration, ease);
    if (then) fade.OnComplete(std::move(then));
}

void DifficultyOrchestrator::Pick(PuzzleDifficulty difficulty) {
    if (container->IsAnimating() || IsNavigating()) return;
    if (callback) callback();
    GameManager::Instance().UpdateSelection(GamePlayType::Endless, std::nullopt, difficulty);
    CloseSelector(false, [] { NavigationManager::Instance().MoveTo(PageName::Play); });
}

namespace Animations::DifficultyDrag {

void DifficultySelection::OnClickAction() {
    Scene::FindAbove<DifficultyOrchestrator>(this)->Pick(difficulty);
}

} // namespace Animations::DifficultyDrag
