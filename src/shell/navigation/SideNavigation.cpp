/*
 * Slides the menu between its closed x and its own width, with the dimming of the page in step.
 * Opening and closing requests, and drags that are given up, all end in `SlideOpen` or
 * `SlideShut`, whose completion switches the detectors and hands control back to the
 * `NavigationManager`. During a drag nothing is tweened: x follows the distance directly, and the
 * dimming is worked out from x.
 */
#include "shell/navigation/SideNavigation.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "shell/navigation/NavigationManager.h"

namespace Swipe = AnimationData::SwipeNavigation;

void SideNavigation::OpenSideNav(bool fromSwipe) {
    NavigationManager& navigation = NavigationManager::Instance();
    if (!fromSwipe && navigation.IsAnimating()) return;
    navigation.BeginTransition();
    SetDataPanel(true);
    // A swipe has already covered part of the way, so only the rest of the time is spent: let go
    // at 0.75 open, the slide takes a quarter of the duration.
    SlideOpen(Swipe::Duration * (fromSwipe ? 1 - OpenFraction() : 1), Swipe::EntryEase, Swipe::EntryEase);
}

void SideNavigation::CloseSideNav(bool fromSwipe, bool fromNavigation) {
    NavigationManager& navigation = NavigationManager::Instance();
    if (!fromSwipe && !fromNavigation && navigation.IsAnimating()) return;
    navigation.BeginTransition();
    // The open fraction is the way still to go: a swipe let go at 0.25 open closes in a quarter of
    // the duration.
    SlideShut(Swipe::Duration * (fromSwipe ? OpenFraction() : 1), Swipe::ExitEase, fromNavigation);
}

void SideNavigation::DragSideNavigation(double distance) {
    SetAnchoredX(distance);
    dimmPanel->UpdateAlpha(OpenFraction());
}

void SideNavigation::CancelDrag(bool whileOpening) {
    if (whileOpening) {
        SlideShut(Swipe::CancelSwipeDuration, Swipe::CancelEase, false);
    } else {
        SlideOpen(Swipe::CancelSwipeDuration, Swipe::ExitEase, Swipe::CancelEase);
    }
}

void SideNavigation::OnCreated() {
    ThemedLayer::OnCreated();
    SetAnchoredX(defaultOxPosition);
    dimmPanel->AssignButton([this] { CloseSideNav(false, false); });
}

double SideNavigation::OpenFraction() const {
    // With a closed x of 85 and a width of 885, an x of 485 gives 400 / 800 = 0.5. The clamp keeps
    // a drag beyond either end from yielding a negative or overlong duration.
    return std::clamp((AnchoredX() - defaultOxPosition) / (width() - defaultOxPosition), 0.0, 1.0);
}

void SideNavigation::SlideOpen(Seconds duration, Ease dimEase, Ease ease) {
    dimmPanel->AnimateEntry(duration, dimEase);
    Tweens::MoveX(this, width(), duration, ease).OnComplete([this] {
        SetOpenDetector(false);
        NavigationManager::Instance().EndTransition();
    });
}

void SideNavigation::SlideShut(Seconds duration, Ease ease, bool fromNavigation) {
    dimmPanel->AnimateExit(duration, Swipe::ExitEase);
    Tweens::MoveX(this, defaultOxPosition, duration, ease).OnComplete([this, fromNavigation] {
        // Switched off only at the end, whereas `OpenSideNav` switches it on before the slide
        // starts.
        SetDataPanel(false);
        SetOpenDetector(!fromNavigation);
        // The pages slide next, and still need the raised frame rate.
        NavigationManager& navigation = NavigationManager::Instance();
        fromNavigation ? navigation.EnableNavigation() : navigation.EndTransition();
    });
}
