/*
 * Gives a number hexagon its two looks and its part in a merge. On creation it fills in the parts
 * that the template left unset and takes the unselected look; a tap lights it up. In a merge, the
 * flying hexagon calls back on arrival, and the receiving one then takes the result through
 * `UpdateValue`.
 */
#include "tutorials/interactive/BaseTutorialHexagon.h"

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/player/GameOptions.h"
#include "framework/player/ThemeColor.h"

namespace {

constexpr Seconds FlightDuration = 0.35;
constexpr double PulseScale = 1.15;
constexpr Seconds PulseDuration = 0.3;
constexpr Ease HexagonEase = Ease::InOutCubic;

template <class T>
void TakeFromLook(T*& part, const QQuickItem* look, const char* name) {
    // A part set by the template wins. A property that is absent or of another type leaves the
    // pointer null.
    if (!part && look) part = look->property(name).value<T*>();
}

} // namespace

void BaseTutorialHexagon::MoveTo(const BaseTutorialHexagon* target, Action callback) {
    // The last of the pieces that it shares a parent with, so that it flies over the one it lands on.
    MoveUnder(parentItem());
    Tweens::MoveInWorld(this, target->WorldPosition(), FlightDuration, HexagonEase)
        .OnComplete([this, callback = std::move(callback)] {
            // Hidden before the callback, so the target's new value is not covered. The callback
            // is run without a check, so it must not be empty.
            SetActive(false);
            callback();
        });
}

void BaseTutorialHexagon::UpdateValue(const QString& value) {
    GameOptions::Vibrate(1);
    Graphic::SetText(text, value);
    ShowUnselectedLook();
    // Two yoyo loops are one swell to 1.15 and one return, 0.6 s together.
    Tweens::Scale(imageRect, PulseScale, PulseDuration, HexagonEase).SetLoops(2, LoopType::Yoyo);
}

void BaseTutorialHexagon::OnCreated() {
    QQuickItem* look = Scene::ChildrenOf(this).value(0);
    if (!imageRect) imageRect = qobject_cast<Node*>(look);
    TakeFromLook(sourceImage, look, "face");
    TakeFromLook(shadow, look, "glow");
    TakeFromLook(text, look, "number");
    // Has to come last, since it uses the face, the glow and the number without checking them.
    ShowUnselectedLook();
}

void BaseTutorialHexagon::ShowTappedLook() {
    Graphic::SetColor(sourceImage, ThemeColor::MainColor());
    sourceImage->setProperty("art", selectedSprite);
    Graphic::SetColor(text, Qt::black);
    shadow->setVisible(true);
}

void BaseTutorialHexagon::ShowUnselectedLook() {
    Graphic::SetColor(sourceImage, unselectedColor);
    sourceImage->setProperty("art", unselectedSprite);
    Graphic::SetColor(text, Qt::white);
    shadow->setVisible(false);
}
