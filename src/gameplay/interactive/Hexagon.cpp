/*
 * Animates the image of a tile while the tile keeps its board position, so dropping an animation
 * only means putting the image back. ComeToRest does that, and flights, shakes, presses and new
 * numbers all start from it. A tile keeps its value when it flies away, so UndoMove needs no
 * number to bring it back.
 */
#include "gameplay/interactive/Hexagon.h"

#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/player/GameOptions.h"
#include "gameplay/interactive/InteractiveContainer.h"

namespace {

namespace Motion = AnimationData::PlayPage;

constexpr Ease TileEase = Ease::InOutCubic;
constexpr double PulseScale = 1.15;
constexpr Seconds PulseDuration = 0.3;
constexpr Seconds ReturnDuration = 0.3;

} // namespace

void Hexagon::SetValue(qint64 newValue) {
    value = newValue;
    emit ValueChanged();
}

void Hexagon::Initialise(qint64 number) {
    ComeToRest();
    SetSelected(false);
    SetValue(number);
    SetActive(true);
}

void Hexagon::MoveTo(const Hexagon* target, Action callback) {
    ComeToRest();
    setZ(1);
    // Tile positions count y downwards and the image's offset counts it upwards, hence the sign: a
    // target 100 right and 80 below gives (100, -80).
    const QPointF way = target->position() - position();
    Tweens::Move(ImageRect(), {way.x(), -way.y()}, Motion::HexagonDuration, TileEase)
        .OnComplete([this, callback] {
            SetActive(false);
            callback();
        });
}

void Hexagon::UpdateValue(qint64 newValue) {
    GameOptions::Vibrate(1);
    // Also clears the selection that the target tile was given when the flight began.
    Initialise(newValue);
    Tweens::Scale(ImageRect(), PulseScale, PulseDuration, TileEase).SetLoops(2, LoopType::Yoyo);
}

void Hexagon::UndoMove() {
    SetActive(true);
    Tweens::FadeIn(ImageRect(), ReturnDuration, TileEase);
}

void Hexagon::Shake() {
    ComeToRest();
    Tweens::Shake(ImageRect(), Motion::WiggleStrength, Motion::WiggleDuration);
}

void Hexagon::OnDeactivated() {
    ComeToRest();
    SetSelected(false);
}

void Hexagon::OnPointerDown(const Pointer& pointer) {
    if (!Scene::FindAbove<InteractiveContainer>(this)->CanInteract()) return;
    // Rest comes before the press: the other way round, it would undo the pressed scale. The check
    // above keeps a touch from killing a flight in progress.
    ComeToRest();
    InteractivePiece::OnPointerDown(pointer);
}

void Hexagon::ComeToRest() {
    Tweens::Kill(ImageRect());
    ImageRect()->SetAnchoredPosition({});
    ImageRect()->setScale(1);
    ImageRect()->setOpacity(1);
    setZ(0);
}
