/*
 * Plays the change of tool as one timeline: the circle travels for the whole duration, the tool
 * left behind shrinks and loses its blackness in the first half, and the chosen one grows in that
 * half but darkens only in the second.
 */
#include "gameplay/numberssum/ToolSwitchLook.h"

#include "engine/Tweens.h"
#include "framework/services/AudioManager.h"

namespace {

constexpr double PencilX = 90;
constexpr double EraserX = -90;
constexpr double SelectedScale = 1.2;

} // namespace

void ToolSwitchLook::AnimateStatusChange(NumbersSumCellDisplayStatus status, bool withAnimation) {
    const bool isPencil = status == NumbersSumCellDisplayStatus::Active;
    QQuickItem* selected = isPencil ? pencilRect : eraserRect;
    QQuickItem* other = isPencil ? eraserRect : pencilRect;
    const Seconds half = totalDuration / 2;

    // A change made while the last one still runs replaces it, or two timelines would pull at the
    // same circle.
    Tweens::KillById(this);
    isAnimating = true;
    Tweens::Timeline(this)
        .Insert(0, Tweens::MoveX(circleRect, isPencil ? PencilX : EraserX, totalDuration, Ease::InOutCubic))
        .Insert(0, Tweens::Scale(other, 1, half, Ease::InOutCubic))
        .Insert(0, Tweens::Property(other, "blackness", 0, half, Ease::InOutQuad))
        .Insert(0, Tweens::Scale(selected, SelectedScale, half, Ease::InOutCubic))
        .Insert(half, Tweens::Property(selected, "blackness", 1, half, Ease::InOutQuad))
        .SetId(this)
        .OnComplete([this] { isAnimating = false; });

    // An unanimated change completes the same timeline at once, so both kinds share their end
    // values.
    withAnimation ? GiveTouchFeedback(SoundName::Switch) : Tweens::CompleteById(this);
}
