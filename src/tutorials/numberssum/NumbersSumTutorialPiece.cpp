#include "tutorials/numberssum/NumbersSumTutorialPiece.h"

#include <numbers>

#include "engine/Tweens.h"

namespace {

constexpr Seconds HandFadeDuration = 0.2;
constexpr Seconds HandFadeDelay = 0.2;
constexpr double HiddenHandOpacity = 0.9;

/// Where, in the hand's own coordinates with y down, the fingertip must lie to reach `offset` from the hand's
/// pivot (anchored units, y up) once the hand is mirrored, if asked, and then turned counter-clockwise by
/// `degrees`.
QPointF Unturned(QPointF offset, double degrees, bool mirrored) {
    const double radians = -degrees * std::numbers::pi / 180;
    QPointF local{offset.x() * std::cos(radians) - offset.y() * std::sin(radians),
                  offset.x() * std::sin(radians) + offset.y() * std::cos(radians)};
    if (mirrored) local.setX(-local.x());
    return {local.x(), -local.y()};
}

} // namespace

void NumbersSumTutorialPiece::TakeHand(const HandPose& pose) {
    Tweens::Kill(handRect);
    // The holder is drawn over its neighbours, so that none of them covers the hand.
    if (auto* holder = dynamic_cast<NumbersSumTutorialPiece*>(handRect->parentItem());
        holder && holder != this)
        holder->setZ(0);
    setZ(1);
    handRect->MoveUnder(this);
    handRect->SetAngle(pose.angle);
    handRect->setScale(1);
    handRect->setProperty("mirrored", pose.mirrored);

    const QPointF targetInPiece = mapFromItem(pose.target, pose.target->boundingRect().center());
    const QPointF targetCentre{targetInPiece.x() - width() / 2, height() / 2 - targetInPiece.y()};
    handRect->setProperty("fingertip",
                          Unturned(targetCentre + pose.aim - pose.pressPoint, pose.angle, pose.mirrored));
}

void NumbersSumTutorialPiece::FadeHandIn() {
    if (handRect->opacity() < HiddenHandOpacity)
        Tweens::Fade(handRect, 1, HandFadeDuration, Ease::InOutCubic).SetDelay(HandFadeDelay);
}

void NumbersSumTutorialPiece::FadeHandOut() { Tweens::Fade(handRect, 0, HandFadeDuration, Ease::InOutCubic); }

void NumbersSumTutorialPiece::StopHint() { StopBeckoning(); }
