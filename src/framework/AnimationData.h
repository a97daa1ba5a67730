/*
 * Holds the timing and easing constants of the interface, one namespace for each part of it. Being
 * `inline constexpr`, they can be included anywhere and share one definition. `using enum` lets
 * the groups name Qt's curves directly. Inside a group, a constant called `Ease` hides the type
 * alias of that name from `Tween.h`.
 */
#pragma once

#include <QPointF>

#include "engine/Tween.h"

/// Every shared duration, distance and ease, so that pages, popups, buttons and boards move alike.
namespace AnimationData {

using enum QEasingCurve::Type;

namespace PuzzlePage {
// Slow at both ends: a quarter of the time covers 6.25% of the way, and half the time covers 50%.
inline constexpr auto Ease = InOutCubic;
inline constexpr Seconds Duration = 0.15;
} // namespace PuzzlePage

namespace CoinsUI {
inline constexpr auto Ease = Linear;
inline constexpr Seconds Duration = 0.3;
} // namespace CoinsUI

namespace CustomClick {
inline constexpr auto Ease = Linear;
/// How long the press fade takes.
inline constexpr Seconds Delay = 0.1;
} // namespace CustomClick

namespace DimmBackground {
inline constexpr double DimmValue = 0.8;
} // namespace DimmBackground

namespace Navigation {
// `InSine` gathers speed and `OutSine` loses it: at half time they have covered about 29% and 71%
// of the way.
inline constexpr auto EntryEase = InSine;
inline constexpr auto ExitEase = OutSine;
inline constexpr Seconds EntryDuration = 0.35;
inline constexpr Seconds ExitDuration = 0.4;
// A tween delayed by this starts 0.05 s before an exit begun at the same moment is over.
inline constexpr Seconds Delay = 0.35;
} // namespace Navigation

namespace SwipeNavigation {
inline constexpr Seconds Duration = 0.35;
inline constexpr Seconds CancelSwipeDuration = 0.15;
inline constexpr auto EntryEase = InSine;
inline constexpr auto ExitEase = OutSine;
inline constexpr auto CancelEase = InOutCubic;
} // namespace SwipeNavigation

namespace Colors {
inline constexpr auto Ease = InOutCubic;
inline constexpr Seconds Duration = 0.35;
} // namespace Colors

namespace WelcomePage {
inline constexpr auto Ease = InOutQuad;
inline constexpr Seconds Duration = 0.65;
// With the duration above, a delayed tween ends after 0.85 s.
inline constexpr Seconds Delay = 0.2;
} // namespace WelcomePage

namespace PlayPage {
inline constexpr auto Ease = InOutQuad;
inline constexpr Seconds Duration = 0.4;
inline constexpr Seconds StickMoveDuration = 0.5;
inline constexpr Seconds StickRotationDuration = 0.2;
// A turn delayed by this ends after 0.3 s, within a stick move of 0.5 s begun together with it.
inline constexpr Seconds StickRotationDelay = 0.1;
inline constexpr Seconds StickErrorDuration = 0.15;
inline constexpr auto StickEase = InOutQuad;
inline constexpr Seconds CrossMathDuration = 0.25;
inline constexpr Seconds HexagonDuration = 0.45;
inline constexpr Seconds WiggleDuration = 0.5;
// Sideways only, as y is 0. Given to `Tweens::Shake` with the duration above, it makes 5 swings.
inline constexpr QPointF WiggleStrength{17, 0};
} // namespace PlayPage

namespace Multiplayer {
inline constexpr auto Ease = Linear;
// In seconds like the rest; with the linear ease, each second covers 5% of the way.
inline constexpr Seconds Duration = 20;
} // namespace Multiplayer

namespace Popup {
inline constexpr auto Ease = InOutQuad;
inline constexpr Seconds Duration = 0.3;
inline constexpr double OyDeviation = 245;
inline constexpr double OxAnimationOffset = 1100;
inline constexpr auto EntryEase = InSine;
inline constexpr auto ExitEase = OutSine;
inline constexpr Seconds EntryDuration = 0.35;
inline constexpr Seconds ExitDuration = 0.35;
} // namespace Popup

namespace Stats {
inline constexpr auto Ease = Linear;
inline constexpr Seconds Duration = 1;
} // namespace Stats

namespace TopSwitchButtons {
inline constexpr auto Ease = InOutQuad;
inline constexpr Seconds Delay = 0.15;
inline constexpr Seconds Duration = 0.3;
} // namespace TopSwitchButtons

namespace Toggle {
inline constexpr Seconds Duration = 0.3;
inline constexpr auto CircleMoveEase = InOutCubic;
} // namespace Toggle

namespace PuzzleTemplates {
inline constexpr auto Ease = InOutCubic;
inline constexpr Seconds Duration = 0.6;
} // namespace PuzzleTemplates

namespace Alerts {
// Keeps most of the change for the end: after 1.4 of the 2.8 s only 12.5% is done.
inline constexpr auto Ease = InCubic;
inline constexpr Seconds Duration = 2.8;
} // namespace Alerts

namespace FullScreen {
inline constexpr auto Ease = InOutQuad;
inline constexpr Seconds EntryDuration = 0.35;
inline constexpr Seconds ExitDuration = 0.4;
} // namespace FullScreen

} // namespace AnimationData
