/*
 * Fades the loading squares in and out, and lets the caller continue once they are gone. While
 * active, the overlay recolours itself when the theme changes.
 */
#include "shell/launch/TransitionManager.h"

#include "engine/Tweens.h"

namespace {

constexpr Seconds FadeInDuration = 0.1;
constexpr Seconds FadeOutDelay = 0.3;
constexpr Seconds FadeOutDuration = 0.3;

} // namespace

void TransitionManager::ShowLoadingAnimation() {
    if (loadingSquares) Tweens::FadeIn(loadingSquares, FadeInDuration, Ease::InSine);
}

void TransitionManager::Destroy(Action callback) {
    // With nothing to fade the callback still runs, at once, so the caller's next step is not
    // lost.
    if (!loadingSquares) return RunIfSet(callback);

    Tweens::Fade(loadingSquares, 0, FadeOutDuration, Ease::InSine)
        .SetDelay(FadeOutDelay)
        .OnComplete([this, callback] {
            // Runs after 0.3 + 0.3 = 0.6 seconds, while the overlay still exists.
            RunIfSet(callback);
            Scene::Destroy(this);
        });
}

void TransitionManager::OnActivated() {
    ListenWhileActive(ThemeColor::OnColorChanged, this,
                      [this] { ColorEngineUtils::ChangeColorsInParent(this, currentColor, false); });
}
