#include "pages/previews/MultiplayerFinderPage.h"

#include <QEasingCurve>
#include <cmath>

#include "engine/FrameLoop.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"

namespace {

namespace Motion = AnimationData::Multiplayer;

/// A round of the loop is two legs: each map in turn crosses the screen and goes round behind the other.
constexpr Seconds RoundDuration = 2 * Motion::Duration;

/// Names the tween that redraws the strip while it scrolls on screen.
constexpr char ScrollingId = 0;

double Lerp(double from, double to, double progress) { return from + (to - from) * progress; }

} // namespace

void MultiplayerFinderPage::Setup() {
    buttons.at(0)->AssignClickEvent([this] { StartSearch(); });
    buttons.at(1)->AssignClickEvent([this] { StopSearch(); });
}

void MultiplayerFinderPage::OnActivated() {
    PageData::OnActivated();
    if (!isLoopBuilt) BuildLoop();
    StartSearch();
}

void MultiplayerFinderPage::OnDeactivated() {
    // A hidden page draws nothing; the loop's clock runs on, so the maps are where they belong on return.
    Tweens::KillById(&ScrollingId);
}

void MultiplayerFinderPage::StartSearch() {
    PlayLoop();
    ShowButtons(true);
}

void MultiplayerFinderPage::StopSearch() {
    if (!IsSearching()) return;
    pausedAt = LoopTime();
    Tweens::KillById(&ScrollingId);
    ShowButtons(false);
}

void MultiplayerFinderPage::ShowButtons(bool isSearching) {
    buttons.at(0)->SetActive(!isSearching);
    buttons.at(1)->SetActive(isSearching);
}

void MultiplayerFinderPage::BuildLoop() {
    firstStart = maps.at(0)->AnchoredPosition();
    secondStart = maps.at(1)->AnchoredPosition();
    isLoopBuilt = true;
}

void MultiplayerFinderPage::PlayLoop() {
    if (pausedAt) loopOrigin = FrameLoop::Current().GameTime() - *std::exchange(pausedAt, std::nullopt);
    Tweens::KillById(&ScrollingId);
    ShowLoopAt(LoopTime());
    Tweens::Value(this, 0, 1, Motion::Duration, Ease::Linear, [this](double) { ShowLoopAt(LoopTime()); })
        .SetLoops(Tween::Endless)
        .SetId(&ScrollingId);
}

Seconds MultiplayerFinderPage::LoopTime() const {
    if (pausedAt) return *pausedAt;
    return std::fmod(FrameLoop::Current().GameTime() - loopOrigin, RoundDuration);
}

void MultiplayerFinderPage::ShowLoopAt(Seconds loopTime) {
    Node* first = maps.at(0);
    Node* second = maps.at(1);
    const bool isFirstLeg = loopTime < Motion::Duration;
    const double progress =
        QEasingCurve(Motion::Ease).valueForProgress(std::fmod(loopTime, Motion::Duration) / Motion::Duration);
    // The map that has left the screen goes round to the far side of the other, and both run at the height
    // of the first.
    const double height = firstStart.y();
    if (isFirstLeg) {
        first->SetAnchoredPosition({Lerp(firstStart.x(), -oxPosition, progress), height});
        second->SetAnchoredPosition({Lerp(secondStart.x(), 0, progress), height});
    } else {
        first->SetAnchoredPosition({Lerp(oxPosition, 0, progress), height});
        second->SetAnchoredPosition({Lerp(0, -oxPosition, progress), height});
    }
}
