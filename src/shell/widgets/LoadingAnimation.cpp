/*
 * Builds one endless timeline on the ball at each activation and kills it at deactivation.
 */
#include "shell/widgets/LoadingAnimation.h"

#include "engine/Tweens.h"

namespace {

constexpr double Small = 0.75;
constexpr double Large = 1.5;
constexpr double FirstStop = -100;
constexpr double StopDistance = 50;
constexpr Seconds PulseHalf = 0.25;

} // namespace

// Taken once, since a killed timeline can leave the ball at any size, and every resize is a
// multiple of this one.
void LoadingAnimation::OnCreated() { ballSize = ball->size(); }

void LoadingAnimation::OnActivated() {
    // The ball is squashed on its way back, so it is resized and not scaled.
    const auto scale = [this](double x, double y, Seconds duration) -> Tween& {
        return Tweens::Resize(ball, {ballSize.width() * x, ballSize.height() * y}, duration, Ease::Linear);
    };
    const auto moveToStop = [this](int stop, Seconds duration) -> Tween& {
        return Tweens::MoveX(ball, FirstStop + stop * StopDistance, duration, Ease::Linear);
    };

    ball->SetAnchoredPosition({FirstStop, 0});
    ball->setSize(ballSize * Small);
    ball->SetActive(true);

    Sequence& timeline = Tweens::Timeline(ball);
    // Each round pulses the ball where it stands, then slides it on: to -50, 0, 50 and at last
    // 100.
    for (int stop = 1; stop <= 4; ++stop) {
        timeline.Append(scale(Large, Large, PulseHalf))
            .Append(scale(Small, Small, PulseHalf))
            .Append(moveToStop(stop, stop == 1 ? 1.0 / 3 : 5.0 / 12));
    }
    // The rounds end at 4 × 0.5 + 1/3 + 3 × 5/12 = 43/12 s, and this pulse ends at 4 s. The slide
    // back lasts until 4.5 s. The squash joined to it ends at 4 + 4/15 = 64/15 s, where the
    // inserted resize takes over and finishes with the slide. The ball is then small and at the
    // first stop, as the next loop expects.
    timeline.Append(scale(Large, Large, PulseHalf))
        .Append(scale(1, 1, 1.0 / 6))
        .Append(moveToStop(0, 0.5))
        .Join(scale(1.25, Small, 4.0 / 15))
        .Insert(64.0 / 15, scale(Small, Small, 7.0 / 30))
        .SetLoops(Tween::Endless);
}

void LoadingAnimation::OnDeactivated() {
    Tweens::Kill(ball);
    ball->SetActive(false);
}
