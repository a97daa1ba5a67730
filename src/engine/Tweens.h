#pragma once

#include <QColor>

#include "engine/Node.h"
#include "engine/Tween.h"

/// Starts and stops tweens. Each goes from the value its target has when the tween's delay is over.
namespace Tweens {

Tween& Value(QObject* target, double from, double to, Seconds duration, Ease ease,
             std::function<void(double)> show);
/// A real-valued property, by name.
Tween& Property(QObject* target, const char* name, double to, Seconds duration, Ease ease = DefaultEase);

Tween& Fade(QQuickItem* target, double opacity, Seconds duration, Ease ease = DefaultEase);
/// Shows a hidden item, fading it in from nothing.
Tween& FadeIn(QQuickItem* target, Seconds duration, Ease ease = DefaultEase);
/// Fades an item out and hides it, and then runs `then`.
Tween& FadeOut(QQuickItem* target, Seconds duration, Ease ease = DefaultEase, Action then = {});
Tween& Color(QObject* target, QColor to, Seconds duration, Ease ease = DefaultEase);

Tween& Scale(QQuickItem* target, double to, Seconds duration, Ease ease = DefaultEase);
Tween& Resize(QQuickItem* target, QSizeF to, Seconds duration, Ease ease = DefaultEase);
Tween& Rotate(Node* target, double angle, Seconds duration, Ease ease = DefaultEase);

Tween& Move(Node* target, QPointF anchoredPosition, Seconds duration, Ease ease = DefaultEase);
Tween& MoveX(Node* target, double anchoredX, Seconds duration, Ease ease = DefaultEase);
Tween& MoveY(Node* target, double anchoredY, Seconds duration, Ease ease = DefaultEase);
Tween& MoveInWorld(Node* target, QPointF worldPosition, Seconds duration, Ease ease = DefaultEase);
Tween& MoveAnchors(Node* target, Anchors to, Seconds duration, Ease ease = DefaultEase);

/// Swings the anchored position to and fro by whole units, ten times a second, dying down to where it was.
Tween& Shake(Node* target, QPointF strength, Seconds duration);

/// An empty timeline, which `target` owns.
Sequence& Timeline(QObject* target, Ease ease = Ease::Linear);

/// Stops every tween of the target where it is.
void Kill(const QObject* target);
void KillById(const void* id);
/// Jumps the tweens of that id to their end. Not for endless ones.
void CompleteById(const void* id);

} // namespace Tweens
