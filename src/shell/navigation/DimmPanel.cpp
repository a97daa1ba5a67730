/*
 * Shades by opacity, from 0 up to DimmValue, either over time or straight to a given share.
 */
#include "shell/navigation/DimmPanel.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"

using AnimationData::DimmBackground::DimmValue;

DimmPanel::DimmPanel() {
    setVisible(false);
    setOpacity(0);
}

void DimmPanel::AnimateEntry(Seconds duration, Ease ease) {
    // The constructor leaves the panel hidden, so it must be activated for the fade to be seen.
    SetActive(true);
    Tweens::Fade(this, DimmValue, duration, ease);
}

void DimmPanel::AnimateExit(Seconds duration, Ease ease) { Tweens::FadeOut(this, duration, ease); }

void DimmPanel::UpdateAlpha(double percentage) {
    SetActive(true);
    setOpacity(DimmValue * percentage);
}
