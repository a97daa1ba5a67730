/*
 * Turns the pages one step per click, and moves the dots once the slide has ended.
 */
#include "shell/popups/HowToCarousels.h"

#include "shell/popups/PopupManager.h"

void PuzzleTutorialPopup::OnCreated() {
    pages.Reset(this);
    backButton->onClick.Subscribe(this, [this] { Turn(-1); });
    for (PlainButton* button : continueButtons) button->onClick.Subscribe(this, [this] { Turn(1); });
}

void PuzzleTutorialPopup::Turn(int step) {
    if (PopupManager::Instance().IsAnimating()) return;
    // Needs no range check: stepping back from page 0 asks for -1, which `TurnTo` ignores.
    pages.TurnTo(pages.CurrentIndex() + step, [this] { scrollDots->ChangeIndex(pages.CurrentIndex()); });
}
