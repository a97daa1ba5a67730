/*
 * Builds tweens for the properties of items and nodes. Most functions hand a getter, a setter and
 * an end value to `Change`, which wraps them in a `Begin` function, and `Play` makes the tween and
 * gives it to the current `TweenPlayer`. The start value is read when the delay is over, not when
 * the function is called. The last functions pass kills and completion on to the player.
 */
#include "engine/Tweens.h"

#include <numbers>

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/SharedRandom.h"
#include "engine/TweenPlayer.h"

namespace {

// Weighs both ends, so 10 to 20 at 0.25 gives 12.5. A curve that overshoots 1 goes past `to`.
template <class T>
T Mix(const T& from, const T& to, double progress) {
    return from * (1 - progress) + to * progress;
}

QColor Mix(const QColor& from, const QColor& to, double progress) { return Graphic::Mix(from, to, progress); }

Anchors Mix(const Anchors& from, const Anchors& to, double progress) {
    return {Mix(from.min, to.min, progress), Mix(from.max, to.max, progress)};
}

// The player shares ownership of the tween. That alone keeps the returned reference valid after
// this function ends.
template <class T, class... Args>
T& Play(Args&&... args) {
    const auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    TweenPlayer::Current().Play(tween);
    return *tween;
}

// Two nested functions: the outer one reads `from` when the tween begins, and the inner one keeps
// it for each step. `T` comes from `to`, so the getter's result must convert to it. The plain
// `target` pointer is not used once the object is gone, because the tween checks its own
// `QPointer` before each call.
template <class Target, class Get, class Set, class T>
Tween& Change(Target* target, Get get, Set set, T to, Seconds duration, Ease ease) {
    return Play<Tween>(target, duration, ease, [=]() -> Tween::Apply {
        const T from = std::invoke(get, target);
        return [=](double progress) { std::invoke(set, target, Mix(from, to, progress)); };
    });
}

} // namespace

Tween& Tweens::Value(QObject* target, double from, double to, Seconds duration, Ease ease,
                     std::function<void(double)> show) {
    // The getter ignores the object and returns the fixed `from`; the target only limits the
    // tween's life.
    return Change(
        target, [from](QObject*) { return from; }, [show](QObject*, double value) { show(value); }, to,
        duration, ease);
}

Tween& Tweens::Property(QObject* target, const char* name, double to, Seconds duration, Ease ease) {
    // Only the pointer `name` is captured, so the text must outlive the tween, as a string literal
    // does.
    return Change(
        target, [name](QObject* object) { return object->property(name).toDouble(); },
        [name](QObject* object, double value) { object->setProperty(name, value); }, to, duration, ease);
}

Tween& Tweens::Fade(QQuickItem* target, double opacity, Seconds duration, Ease ease) {
    return Change(target, &QQuickItem::opacity, &QQuickItem::setOpacity, opacity, duration, ease);
}

Tween& Tweens::FadeIn(QQuickItem* target, Seconds duration, Ease ease) {
    // Cleared before the item is activated, so that it does not appear at its old opacity first.
    // This happens at once, even if a delay is set afterwards.
    target->setOpacity(0);
    Scene::SetActive(target, true);
    return Fade(target, 1, duration, ease);
}

Tween& Tweens::FadeOut(QQuickItem* target, Seconds duration, Ease ease, Action then) {
    // A killed fade skips this, leaving the item active and `then` not run.
    return Fade(target, 0, duration, ease).OnComplete([target, then] {
        Scene::SetActive(target, false);
        RunIfSet(then);
    });
}

Tween& Tweens::Color(QObject* target, QColor to, Seconds duration, Ease ease) {
    return Change(target, &Graphic::ColorOf, &Graphic::SetColor, to, duration, ease);
}

Tween& Tweens::Scale(QQuickItem* target, double to, Seconds duration, Ease ease) {
    return Change(target, &QQuickItem::scale, &QQuickItem::setScale, to, duration, ease);
}

Tween& Tweens::Resize(QQuickItem* target, QSizeF to, Seconds duration, Ease ease) {
    return Change(target, &QQuickItem::size, &QQuickItem::setSize, to, duration, ease);
}

Tween& Tweens::Rotate(Node* target, double angle, Seconds duration, Ease ease) {
    return Change(target, &Node::Angle, &Node::SetAngle, angle, duration, ease);
}

Tween& Tweens::Move(Node* target, QPointF anchoredPosition, Seconds duration, Ease ease) {
    return Change(target, &Node::AnchoredPosition, &Node::SetAnchoredPosition, anchoredPosition, duration,
                  ease);
}

Tween& Tweens::MoveX(Node* target, double anchoredX, Seconds duration, Ease ease) {
    return Change(target, &Node::AnchoredX, &Node::SetAnchoredX, anchoredX, duration, ease);
}

Tween& Tweens::MoveY(Node* target, double anchoredY, Seconds duration, Ease ease) {
    return Change(target, &Node::AnchoredY, &Node::SetAnchoredY, anchoredY, duration, ease);
}

Tween& Tweens::MoveInWorld(Node* target, QPointF worldPosition, Seconds duration, Ease ease) {
    return Change(target, &Node::WorldPosition, &Node::SetWorldPosition, worldPosition, duration, ease);
}

Tween& Tweens::MoveAnchors(Node* target, Anchors to, Seconds duration, Ease ease) {
    return Change(target, &Node::GetAnchors, &Node::SetAnchors, to, duration, ease);
}

Tween& Tweens::Shake(Node* target, QPointF strength, Seconds duration) {
    constexpr int SwingsPerSecond = 10;
    // A whole number of half sine waves, so the motion ends at a zero crossing. A duration of 0.5
    // gives 5; one of 0.1 would give 1 and is raised to 2.
    const int swings = std::max(2, static_cast<int>(duration * SwingsPerSecond));

    return Play<Tween>(target, duration, Ease::Linear, [=]() -> Tween::Apply {
        const QPointF rest = target->AnchoredPosition();
        const QPointF reach = SharedRandom::Range(0, 2) == 0 ? strength : -strength;
        return [=](double progress) {
            // For 5 swings and a reach of 17, progress 0.1 gives 17 * 1 * 0.9 = 15.3, which is
            // rounded to 15 below.
            const QPointF offset = reach * std::sin(progress * swings * std::numbers::pi) * (1 - progress);
            target->SetAnchoredPosition(rest + offset.toPoint());
        };
    });
}

// The timeline is already playing and has no length, so fill it before the player next advances,
// or it completes at once.
Sequence& Tweens::Timeline(QObject* target, Ease ease) { return Play<Sequence>(target, ease); }

void Tweens::Kill(const QObject* target) { TweenPlayer::Current().KillByTarget(target); }

void Tweens::KillById(const void* id) { TweenPlayer::Current().KillById(id); }

void Tweens::CompleteById(const void* id) { TweenPlayer::Current().CompleteById(id); }
