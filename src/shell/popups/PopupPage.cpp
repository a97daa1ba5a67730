/*
 * Slides one page out while the next slides in from the other side. `PopupPages` picks the two
 * pages and guards against overlapping turns, while `PopupPage` does the moving. `Reset` has to
 * gather the pages before a turn can do anything.
 */
#include "shell/popups/PopupPage.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/services/DynamicFPSManager.h"

namespace Motion = AnimationData::Popup;

PopupPage::PopupPage() { SetAnchorPreset(AnchorPresets::StretchAll); }

void PopupPage::AnimateEntry(bool fromRight) {
    // Lowered again by the exit of the other page, not here, so the two calls belong together.
    DynamicFPSManager::MaxDynamicFPS();
    SetAnchoredPosition({fromRight ? Motion::OxAnimationOffset : -Motion::OxAnimationOffset, 0});
    SetActive(true);
    Tweens::MoveX(this, 0, Motion::EntryDuration, Motion::EntryEase);
}

void PopupPage::AnimateExit(bool toRight, Action enableAnimation) {
    const double x = toRight ? Motion::OxAnimationOffset : -Motion::OxAnimationOffset;
    Tweens::MoveX(this, x, Motion::ExitDuration, Motion::ExitEase).OnComplete([this, enableAnimation] {
        // Brings the page back to x 0 and hides it, ready for its next entry.
        Reset(false);
        RunIfSet(enableAnimation);
        DynamicFPSManager::MinDynamicFPS();
    });
}

void PopupPage::Reset(bool isShown) {
    Tweens::Kill(this);
    SetAnchoredPosition({0, 0});
    SetActive(isShown);
}

void PopupPages::Reset(QQuickItem* root) {
    pages = Scene::FindAll<PopupPage>(root);
    // Without pages the loop body never runs, so `first` is not called on an empty list.
    for (PopupPage* page : pages) page->Reset(page == pages.first());
    currentPageIndex = 0;
    isAnimating = false;
}

void PopupPages::TurnTo(int index, Action onTurned) {
    // With 3 pages, a step on from index 2 asks for 3 and is dropped, without running `onTurned`.
    if (isAnimating || index == currentPageIndex || index < 0 || index >= pages.size()) return;
    isAnimating = true;

    const bool isForward = index > currentPageIndex;
    pages[index]->AnimateEntry(isForward);
    // The index changes only when the old page has gone, so `CurrentIndex` names the old page
    // during the slide and the new one in `onTurned`.
    pages[currentPageIndex]->AnimateExit(!isForward, [this, index, onTurned] {
        currentPageIndex = index;
        isAnimating = false;
        RunIfSet(onTurned);
    });
}
