/*
 * Fades overlay pages in and out on request. A button or a page's close button asks the manager,
 * which finds the page by name, checks its state and lets it run the fade. Both fades share one
 * opening and one finishing step, which keep the busy flag and the frame rate in line.
 */
#include "shell/navigation/FullScreenManager.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/services/DynamicFPSManager.h"
#include "framework/utility/ListExtensions.h"

namespace Motion = AnimationData::FullScreen;

FullScreenPage::FullScreenPage() {
    setVisible(false);
    SetAnchorPreset(AnchorPresets::StretchAll);
}

void FullScreenPage::EntryAnimation(Action callback) {
    // Must come before the new tween is made, since it kills the tweens on this page.
    const Action finish = BeginFade(std::move(callback));
    Tweens::FadeIn(this, Motion::EntryDuration, Motion::Ease).OnComplete(finish);
}

void FullScreenPage::ExitAnimation(Action callback) {
    // Arguments are evaluated before the call, so here too the old tween is killed before the new
    // one starts.
    Tweens::FadeOut(this, Motion::ExitDuration, Motion::Ease, BeginFade(std::move(callback)));
}

void FullScreenPage::Setup() {
    closeButton->AssignClickEvent([this] { FullScreenManager::Instance().CloseFullScreen(pageName); });
}

void FullScreenPage::OnActivated() { ColorEngineUtils::ChangeColorsInParent(this, currentColor, false); }

Action FullScreenPage::BeginFade(Action callback) {
    DynamicFPSManager::MaxDynamicFPS();
    Tweens::Kill(this);
    isAnimating = true;
    // The flag is cleared before the callback, which therefore finds the page no longer animating.
    return [this, callback] {
        isAnimating = false;
        RunIfSet(callback);
        DynamicFPSManager::MinDynamicFPS();
    };
}

void FullScreenManager::ShowFullScreen(FullPage page, bool bypassAnimation, Action callback) {
    FullScreenPage* overlay = PageNamed(page);
    // A refused request does not run its callback. Bypassing waives only the check for a running
    // fade: a page that is already active is still refused.
    if (!overlay || overlay->IsActive() || (overlay->IsAnimating() && !bypassAnimation)) return;
    overlay->EntryAnimation(std::move(callback));
}

void FullScreenManager::CloseFullScreen(FullPage page, bool bypassAnimation, Action callback) {
    FullScreenPage* overlay = PageNamed(page);
    // The mirror of showing: only an active page can be closed, even when the fade check is
    // bypassed.
    if (!overlay || !overlay->IsActive() || (overlay->IsAnimating() && !bypassAnimation)) return;
    overlay->ExitAnimation(std::move(callback));
}

bool FullScreenManager::IsAnimating(FullPage pageName) {
    const FullScreenPage* overlay = PageNamed(pageName);
    return overlay && overlay->IsAnimating();
}

bool FullScreenManager::IsAnyPageAnimating() {
    return std::ranges::any_of(Scene::FindAll<FullScreenPage>(this), &FullScreenPage::IsAnimating);
}

// Callers take null to mean that no page has this name.
FullScreenPage* FullScreenManager::PageNamed(FullPage pageName) {
    return ListExtensions::FirstWith(Scene::FindAll<FullScreenPage>(this), &FullScreenPage::FullPageName,
                                     pageName);
}

void FullScreenButton::OnClickAction() {
    // Wider than the manager's own check, as a fade of any overlay blocks the button. It stands
    // before the base handler, so a dropped click does not reach that either.
    if (FullScreenManager::Instance().IsAnyPageAnimating()) return;
    CustomClickAnimation::OnClickAction();
    FullScreenManager::Instance().ShowFullScreen(pageName);
}
