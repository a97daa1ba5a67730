/*
 * Holds what tutorial steps share: the armed flag, the start and stop of the hint, and the
 * feedback and signal of an action. Subclasses supply the hint itself; showing an armed step
 * starts it and hiding the step ends it.
 */
#include "tutorials/TutorialStep.h"

#include "engine/Tweens.h"
#include "framework/player/GameOptions.h"
#include "framework/services/AudioManager.h"
#include "shell/navigation/NavigationManager.h"

void TutorialStep::StartHint() {
    if (NavigationManager::Instance().IsAnimating() || !IsActive()) return;
    // A hint that still runs is ended first, so that loops don't pile up.
    StopHint();
    PlayHint();
}

void TutorialStep::Beckon(Node* hand, QPointF rest, QPointF press) {
    constexpr Seconds Stroke = 0.4;
    // One round is three strokes, 1.2 s. The id is what `StopBeckoning` finds the loop by.
    Tweens::Timeline(hand)
        .Append(Tweens::Move(hand, rest, Stroke, Ease::Linear))
        .Append(Tweens::Move(hand, press, Stroke, Ease::Linear))
        .Append(Tweens::Move(hand, rest, Stroke, Ease::Linear))
        .SetLoops(Tween::Endless)
        .SetId(this);
}

void TutorialStep::StopBeckoning() const { Tweens::KillById(this); }

void TutorialStep::TakeAction() {
    canInteract = false;
    GiveFeedback();
}

void TutorialStep::GiveFeedback() {
    GameOptions::Vibrate(1);
    AudioManager::Instance().PlaySound(SoundName::Key);
}

void TutorialStep::RaiseActionCompleted() const {
    for (const Call* listener : actionCompleted) Call::Run(listener);
}

// A step armed while its panel was still hidden begins to beckon once the panel shows.
void TutorialStep::OnActivated() {
    // Goes past `StartHint` and its navigation check, so an armed step shown during a page move
    // gets its hint too.
    if (!canInteract) return;
    StopHint();
    PlayHint();
}

void TutorialStep::OnDeactivated() { StopHint(); }
