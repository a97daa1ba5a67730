/*
 * A tap flips the option, reports the new value, then slides the knob while the two circles
 * cross-fade. `Initialise` puts the same parts in place without animation.
 */
#include "shell/widgets/CustomToggle.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/services/AudioManager.h"

namespace {

using AnimationData::Toggle::CircleMoveEase;
using AnimationData::Toggle::Duration;

constexpr double OnPosition = 37;
constexpr double OffPosition = -37;

} // namespace

void CustomToggle::Initialise() {
    optionData.LoadData();
    exteriorCircleRect->SetAnchoredPosition({KnobX(), 0});
    isOnCircle->setVisible(optionData.IsOn());
    isOffCircle->setVisible(!optionData.IsOn());
}

void CustomToggle::OnPointerClick(const Pointer&) {
    // The exchange sets the flag and yields its former value, so taps are ignored until the
    // slide's `OnComplete` clears it.
    if (std::exchange(isAnimating, true)) return;
    // The flip comes first, because `isOn`, the event and `KnobX` all read the option afterwards.
    optionData.UpdateOption();
    const bool isOn = optionData.IsOn();
    Call::Run(valueChanged, isOn);
    GiveTouchFeedback(SoundName::Switch);

    Tweens::FadeIn(isOn ? isOnCircle : isOffCircle, Duration, CircleMoveEase);
    Tweens::FadeOut(isOn ? isOffCircle : isOnCircle, Duration, CircleMoveEase);
    Tweens::MoveX(exteriorCircleRect, KnobX(), Duration, CircleMoveEase).OnComplete([this] {
        isAnimating = false;
    });
}

double CustomToggle::KnobX() const { return optionData.IsOn() ? OnPosition : OffPosition; }
