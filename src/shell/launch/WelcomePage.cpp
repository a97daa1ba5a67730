/*
 * Prepares the first page and plays its intro. Setup reads the first-time flag, wires the button,
 * and passes the intro as a callback to the loading overlay, which runs it when its squares are
 * gone. A click after that leads to Home.
 */
#include "shell/launch/WelcomePage.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/services/DynamicFPSManager.h"
#include "framework/utility/PreferencesExtensions.h"
#include "framework/utility/Rects.h"
#include "shell/launch/TransitionManager.h"
#include "shell/navigation/NavigationManager.h"

namespace {

namespace Motion = AnimationData::WelcomePage;

constexpr char FirstTimeKey[] = "FirstTime";
constexpr double TitleOffset = -550;
constexpr Seconds TitleDelay = 0.1;

} // namespace

void WelcomePage::Setup() {
    // A missing key counts as the first time.
    firstTimePlaying = PreferencesExtensions::GetBool(FirstTimeKey, true);
    // Assigning the member from C++ does not notify QML, so the signal is emitted by hand.
    emit FirstTimeRead();
    welcomeButton->AssignClickEvent([this] { OnButtonClicked(); });
    AnimateWelcomePage();
}

void WelcomePage::AnimateWelcomePage() {
    TransitionManager::Instance().Destroy([this] { PlayIntro(); });
}

void WelcomePage::PlayIntro() {
    isAnimating = true;
    RectMovements::SetAnchor(titleRect, AnchorPresets::TopCenter, 0, TitleOffset, Motion::Duration,
                             TitleDelay, Motion::Ease, [this] { isAnimating = false; });
    // Starts Motion::Delay after the title and lasts as long, so the frame rate is lowered here
    // and not when the title arrives.
    Tweens::FadeIn(fadeCanvasGroup, Motion::Duration, Motion::Ease)
        .SetDelay(Motion::Delay + TitleDelay)
        .OnComplete(DynamicFPSManager::MinDynamicFPS);
}

void WelcomePage::OnButtonClicked() {
    if (isAnimating || NavigationManager::Instance().IsAnimating()) return;
    // The exchange returns the old value, so the preference is written on the first accepted click
    // only.
    if (std::exchange(firstTimePlaying, false)) PreferencesExtensions::SetBool(FirstTimeKey, false);
    NavigationManager::Instance().MoveTo(PageName::Home);
}
