/*
 * Turns pointer events into a fade of the button's direct children and, on a click, into sound,
 * vibration and the click event. Both the fade and the click are gated by `isActive`. Subclasses
 * step in at `OnClickAction`, which comes after the feedback.
 */
#include "shell/widgets/CustomClickAnimation.h"

#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/player/GameOptions.h"

namespace {

namespace Motion = AnimationData::CustomClick;

constexpr double PressedFadeValue = 0.7;
constexpr double InactiveFadeValue = 0.5;

// A first child this transparent only catches touches, so `FadeTo` leaves its opacity alone.
bool IsMereHitArea(const QQuickItem* image) { return Graphic::ColorOf(image).alphaF() < 0.4; }

} // namespace

void CustomClickAnimation::AssignClickEvent(QObject* owner, Action clickCallback,
                                            bool removeActiveListeners) {
    if (removeActiveListeners) clickHandlers.clear();
    clickHandlers.append({owner, std::move(clickCallback)});
}

void CustomClickAnimation::SetActiveStatus(bool isActiveStatus) {
    // This must come before `isActive` changes, because `FadeTo` does nothing on an inactive
    // button. A button switched off while pressed thus still brings its other children back to
    // full opacity.
    FadeTo(1);
    isActive = isActiveStatus;
    if (!ParentImage()) return;
    // The fade just started on the image would otherwise overwrite the opacity set below.
    Tweens::KillById(ParentImage());
    ParentImage()->setOpacity(isActive ? 1 : InactiveFadeValue);
}

void CustomClickAnimation::OnClickAction() {
    Call::Run(clickEvent);
    // The loop runs over a copy, since a handler may assign or clear handlers on this same button.
    // An entry whose owner has been destroyed is skipped, but stays in the list.
    for (const ClickHandler& each : QList(clickHandlers)) {
        if (each.owner) each.handler();
    }
}

void CustomClickAnimation::componentComplete() {
    PointerBlocker::componentComplete();
    QQuickItem* image = ParentImage();
    if (!image) return;

    const auto takeSize = [this, image] { setImplicitSize(image->implicitWidth(), image->implicitHeight()); };
    connect(image, &QQuickItem::implicitWidthChanged, this, takeSize);
    connect(image, &QQuickItem::implicitHeightChanged, this, takeSize);
    takeSize();
}

void CustomClickAnimation::FadeTo(double alpha) {
    if (!isActive) return;
    for (QQuickItem* image : childItems()) {
        if (excludedImages.contains(image) || (image == ParentImage() && IsMereHitArea(image))) continue;
        Tweens::Fade(image, alpha, Motion::Delay, Motion::Ease).SetId(image);
    }
}

void CustomClickAnimation::OnPointerDown(const Pointer&) { FadeTo(PressedFadeValue); }

void CustomClickAnimation::OnPointerUp(const Pointer&) { FadeTo(1); }

void CustomClickAnimation::OnPressCancelled() { FadeTo(1); }

void CustomClickAnimation::OnPointerClick(const Pointer&) {
    if (!isActive) return;
    if (hasSoundEnabled) AudioManager::Instance().PlaySound(soundName);
    if (hasVibrations) GameOptions::Vibrate(1);
    OnClickAction();
}
