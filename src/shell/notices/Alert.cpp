/*
 * Plays one toast from a fixed start to a fixed end, moving and fading it over the same duration.
 * The end of the move deactivates it, while a tap or a newer alert cuts it short through
 * `DisableAlert`.
 */
#include "shell/notices/Alert.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/services/AudioManager.h"

namespace {

namespace Motion = AnimationData::Alerts;

constexpr QPointF StartPosition{0, -40};
constexpr QPointF EndPosition{0, 500};

} // namespace

void Alert::AnimateAlert(const QString& titleText, const QString& descriptionText, int coins) {
    // Stops an earlier run first, whose tweens would otherwise compete with the new ones.
    DisableAlert();
    Scene::BringToFront(this);
    title = titleText;
    description = descriptionText;
    coinsReward = coins;
    emit Changed();

    // The last run left this at 0, or partly faded if it was cut short.
    FadeGroup()->setOpacity(1);
    SetAnchoredPosition(StartPosition);
    SetActive(true);
    Tweens::Move(this, EndPosition, Motion::Duration, Motion::Ease).OnComplete([this] { SetActive(false); });
    Tweens::Fade(FadeGroup(), 0, Motion::Duration, Motion::Ease);
}

void Alert::DisableAlert() {
    Tweens::Kill(this);
    Tweens::Kill(FadeGroup());
    SetActive(false);
}

void Alert::OnActivated() { ColorEngineUtils::ChangeColorsInParent(this, currentColor, false); }

void Alert::OnPointerClick(const Pointer&) {
    DisableAlert();
    AudioManager::Instance().PlaySound(SoundName::GeneralClick);
}
