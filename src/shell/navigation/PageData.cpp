#include "shell/navigation/PageData.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/services/DynamicFPSManager.h"
#include "shell/navigation/NavigationManager.h"

namespace {

namespace Slide = AnimationData::Navigation;
namespace Swipe = AnimationData::SwipeNavigation;

/// A swipe back begins within this many screen pixels of the left edge...
constexpr double DetectionThreshold = 85;
/// ...and counts when it is released at least this far from it.
constexpr double SwipeThreshold = 200;
/// Where a page lies, partly covered, while a later page slides over it.
constexpr double ParkedX = -6 * DetectionThreshold;

NavigationManager& Navigation() { return NavigationManager::Instance(); }

} // namespace

PageData::PageData() {
    setVisible(false);
    SetAnchorPreset(AnchorPresets::StretchAll);
}

void PageData::OnActivated() { UpdateColors(false); }

void PageData::AwakeInitialise() {
    AwakeInit();
    if (canUpdateColors) ThemeColor::OnColorChanged.Subscribe(this, &PageData::OnColorChanged);
}

void PageData::StartInitialise(int canvasScreenWidth) {
    StartInit();
    StartInit(canvasScreenWidth);
}

void PageData::AnimateEntry(bool fromRight, bool sideNavActive, bool fromSwipe) {
    if (!fromSwipe) {
        if (!sideNavActive) DynamicFPSManager::MaxDynamicFPS();
        SetAnchoredX(fromRight ? Navigation().CanvasScreenWidth() : ParkedX);
    }
    fromRight ? Scene::BringToFront(this) : Scene::SendToBack(this);
    SlideTo(0, Slide::EntryDuration, Slide::EntryEase)
        .SetDelay(sideNavActive ? Slide::Delay : 0)
        .OnComplete([this] { Scene::BringToFront(this); });
    SetActive(true);
}

void PageData::AnimateExit(bool toRight, bool sideNavActive) {
    SlideTo(toRight ? Navigation().CanvasScreenWidth() : ParkedX, Slide::ExitDuration, Slide::ExitEase)
        .SetDelay(sideNavActive ? Slide::Delay : 0)
        .OnComplete([this, toRight] { FinishExit(toRight); });
}

void PageData::FinishExit(bool toRight) {
    if (canBeDeletedOnExit) {
        Scene::Destroy(this);
    } else {
        SetActive(false);
        SetAnchoredX(0);
        if (toRight) Scene::SendToBack(this);
    }
    Navigation().EndTransition();
}

Tween& PageData::SlideTo(double x, Seconds duration, Ease ease) {
    // A move from the side menu frees the input before its slides end. If the player turns back at once,
    // the old exit must not go on to hide the page that is returning.
    Tweens::KillById(this);
    return Tweens::MoveX(this, x, duration, ease).SetId(this);
}

bool PageData::OnBeginDrag(const Pointer& pointer) {
    const double x = pointer.pressPosition.x();
    if (!swipeAllowed || Navigation().IsAnimating() || x < 0 || x > DetectionThreshold) return false;
    if (Navigation().CurrentPageName() != pageName || !Navigation().CanMoveBack()) return false;

    Navigation().BeginTransition();
    Tweens::KillById(this);
    Navigation().HandleBackPage(true);
    return true;
}

void PageData::OnDrag(const Pointer& pointer) {
    const double x = pointer.position.x();
    if (x >= 0) SetAnchoredX(x * Navigation().PixelsToUnitsWidthMultiplier());
}

void PageData::OnEndDrag(const Pointer& pointer) {
    pointer.position.x() < SwipeThreshold ? OnDragCancelled() : Navigation().MoveBack(true);
}

void PageData::OnDragCancelled() {
    SlideTo(0, Swipe::CancelSwipeDuration, Swipe::CancelEase).OnComplete([] {
        Navigation().HandleBackPage(false);
        Navigation().EndTransition();
    });
}

void PageData::OnColorChanged() {
    colorsUpdatePending = true;
    if (IsActive()) UpdateColors(true);
}

void PageData::UpdateColors(bool withAnimation) {
    if (std::exchange(colorsUpdatePending, false)) {
        ColorEngineUtils::ChangeColorsInParent(this, currentColor, withAnimation);
    }
}
